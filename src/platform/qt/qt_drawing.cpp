// Off-screen surfaces and bitmaps (QImage, 32-bit), the drawing calls of the board view, and the
// repaint of the dialog.
#include <QApplication>
#include <QBuffer>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/qt/bmp_check.h"
#include "platform/qt/qt_internal.h"
#include "platform/qt/regular_file.h"
#include "platform/qt/qt_test_access.h"
#include "resources/embedded_resources.h"

namespace {

constexpr int MAX_BITMAP_SIDE = 8192;          // larger bitmaps are refused before decoding
constexpr int BITMAP_ALLOCATION_LIMIT_MB = 256;
// The largest file a bitmap of at most MAX_BITMAP_SIDE square can need, with room for headers.
constexpr std::size_t MAX_BITMAP_FILE_BYTES =
    static_cast<std::size_t>(MAX_BITMAP_SIDE) * MAX_BITMAP_SIDE * 4 + 65536;

QRgb ToRgb(Color color) { return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

// The bitmap of a BMP file's bytes, or null. The file is checked whole before the decoder sees
// it, and the decoder's image must have the size the header gives: a damaged file is refused
// rather than shown partly decoded.
BitmapHandle BitmapFromBmpBytes(const QByteArray &bytes) {
    BmpShape shape;
    if (!CheckBmpFile(reinterpret_cast<const unsigned char *>(bytes.constData()), static_cast<std::size_t>(bytes.size()),
                      MAX_BITMAP_SIDE, shape))
        return nullptr;
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return nullptr;
    QImageReader reader(&buffer, "bmp");
    reader.setAllocationLimit(BITMAP_ALLOCATION_LIMIT_MB);
    QImage image = reader.read();
    if (image.isNull() || image.width() != shape.width || image.height() != shape.height) return nullptr;
    return new PlatformBitmap{image.convertToFormat(QImage::Format_RGB32)};
}

}  // namespace

SurfaceHandle CreateSurface(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) return nullptr;
    image.fill(Qt::black);
    return new PlatformSurface{image};
}

void DeleteSurface(SurfaceHandle surface) { delete surface; }

BitmapHandle LoadBitmapFile(const char *path) {
    std::string contents;
    if (ReadRegularFile(path, MAX_BITMAP_FILE_BYTES, contents) != FileRead::Ok) return nullptr;
    return BitmapFromBmpBytes(QByteArray(contents.data(), static_cast<qsizetype>(contents.size())));
}

BitmapHandle LoadBitmapResource(int resourceId) {
    const EmbeddedResource *resource = FindEmbeddedResource(resourceId);
    if (!resource || !resource->bytes) return nullptr;
    return BitmapFromBmpBytes(QByteArray::fromRawData(reinterpret_cast<const char *>(resource->bytes),
                                                      static_cast<qsizetype>(resource->size)));
}

void DeleteBitmap(BitmapHandle bitmap) { delete bitmap; }
int BitmapWidth(BitmapHandle bitmap) { return bitmap ? bitmap->image.width() : 0; }
int BitmapHeight(BitmapHandle bitmap) { return bitmap ? bitmap->image.height() : 0; }

Color ButtonFaceColor() {
    QColor face = QApplication::palette().color(QPalette::Button);
    return MakeColor(face.red(), face.green(), face.blue());
}

void FillRectangle(SurfaceHandle surface, int x, int y, int width, int height, Color color) {
    if (!surface) return;
    QImage &image = surface->image;
    int left = std::max(0, x), top = std::max(0, y);
    int right = std::min(image.width(), x + width), bottom = std::min(image.height(), y + height);
    QRgb pixel = ToRgb(color);
    for (int row = top; row < bottom; ++row) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(row));
        std::fill(line + left, line + std::max(left, right), pixel);
    }
}

void CopyBlock(SurfaceHandle surface, int dx, int dy, int width, int height, BitmapHandle bitmap,
               int sx, int sy) {
    if (!surface || !bitmap) return;
    const QImage &source = bitmap->image;
    QImage &target = surface->image;
    // Clip the source rectangle to the bitmap, moving the destination with it.
    if (sx < 0) { dx -= sx; width += sx; sx = 0; }
    if (sy < 0) { dy -= sy; height += sy; sy = 0; }
    width = std::min(width, source.width() - sx);
    height = std::min(height, source.height() - sy);
    // Then the destination to the surface, moving the source with it.
    if (dx < 0) { sx -= dx; width += dx; dx = 0; }
    if (dy < 0) { sy -= dy; height += dy; dy = 0; }
    width = std::min(width, target.width() - dx);
    height = std::min(height, target.height() - dy);
    if (width <= 0 || height <= 0) return;
    for (int row = 0; row < height; ++row) {
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(sy + row)) + sx;
        auto *to = reinterpret_cast<QRgb *>(target.scanLine(dy + row)) + dx;
        std::memcpy(to, from, static_cast<std::size_t>(width) * sizeof(QRgb));
    }
}

void DrawCharacter(SurfaceHandle surface, int x, int y, char character, FontHandle font, Color color) {
    if (!surface || !font) return;
    QPainter painter(&surface->image);
    painter.setFont(font->font);
    painter.setPen(QColor(ToRgb(color)));
    // The baseline lies one ascent below the top of the character cell.
    QFontMetrics metrics(font->font);
    painter.drawText(QPoint(x, y + metrics.ascent()), QString(QChar::fromLatin1(character)));
}

void InvalidateRectangle(DialogHandle dialog, const Rect &clientRect) {
    if (!dialog) return;
    QRect area(clientRect.left, clientRect.top, clientRect.right - clientRect.left,
               clientRect.bottom - clientRect.top);
    RunOnDialogThread([dialog, area] {
        dialog->dirty += area;
        dialog->widget->update(area);   // painted later unless UpdateNow comes first
    });
}

void UpdateNow(DialogHandle dialog) {
    if (!dialog) return;
    RunOnDialogThread([dialog] {
        if (dialog->dirty.isEmpty()) return;
        QRegion area = dialog->dirty;
        dialog->dirty = QRegion();
        if (dialog->widget->isVisible()) dialog->widget->repaint(area);
    });
}

void PaintSurface(PaintHandle paint, SurfaceHandle surface, int x, int y) {
    if (!paint || !paint->painter || !surface) return;
    paint->painter->drawImage(QPoint(x, y), surface->image);
}

const QImage *SurfaceImageForTest(SurfaceHandle surface) { return surface ? &surface->image : nullptr; }
const QImage *BitmapImageForTest(BitmapHandle bitmap) { return bitmap ? &bitmap->image : nullptr; }
