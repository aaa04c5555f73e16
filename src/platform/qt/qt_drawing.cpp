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

constexpr int MAX_BITMAP_SIDE = 8192;   // larger bitmaps are refused before decoding
constexpr int BITMAP_ALLOCATION_LIMIT_MB = 256;
constexpr double MAX_PIXEL_RATIO = 16.0;   // beyond any screen; keeps a surface's size sane
// The largest file a bitmap of at most MAX_BITMAP_SIDE square can need, with room for headers.
constexpr std::size_t MAX_BITMAP_FILE_BYTES = static_cast<std::size_t>(MAX_BITMAP_SIDE) * MAX_BITMAP_SIDE * 4 + 65536;

QRgb ToRgb(Color color) { return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

// The bitmap of a BMP file's bytes, or null. The file is checked whole before the decoder sees
// it, and the decoder's image must have the size the header gives: a damaged file is refused
// rather than shown partly decoded.
BitmapHandle BitmapFromBmpBytes(const QByteArray &bytes, std::uint64_t maxPixels = UINT64_MAX) {
    BmpShape shape;
    if (!CheckBmpFile(reinterpret_cast<const unsigned char *>(bytes.constData()),
                      static_cast<std::size_t>(bytes.size()), MAX_BITMAP_SIDE, shape, maxPixels))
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

// A logical run [start, start + length) in physical pixels.
struct PhysicalSpan {
    int start, length;
};
PhysicalSpan Span(int start, int length, double ratio) {
    const int physicalStart = ToPhysical(start, ratio);
    return {physicalStart, ToPhysical(start + length, ratio) - physicalStart};
}

}   // namespace

double GetPixelRatio(DialogHandle dialog) {
    if (!dialog || !dialog->widget) return 1.0;
    return dialog->widget->devicePixelRatioF();
}

SurfaceHandle CreateSurface(int width, int height, double ratio) {
    if (width <= 0 || height <= 0 || !(ratio > 0.0) || ratio > MAX_PIXEL_RATIO) return nullptr;
    QImage image(ToPhysical(width, ratio), ToPhysical(height, ratio), QImage::Format_RGB32);
    if (image.isNull()) return nullptr;
    image.fill(Qt::black);
    // QPainter then takes logical coordinates and draws text at the physical resolution.
    image.setDevicePixelRatio(ratio);
    return new PlatformSurface{image, ratio};
}

void DeleteSurface(SurfaceHandle surface) { delete surface; }

BitmapHandle LoadBitmapFile(const char *path, std::uint64_t maxPixels) {
    std::string contents;
    if (ReadRegularFile(path, MAX_BITMAP_FILE_BYTES, contents) != FileRead::Ok) return nullptr;
    return BitmapFromBmpBytes(QByteArray(contents.data(), static_cast<qsizetype>(contents.size())),
                              maxPixels != 0 ? maxPixels : UINT64_MAX);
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
    const double ratio = surface->ratio;
    int left = std::max(0, ToPhysical(x, ratio)), top = std::max(0, ToPhysical(y, ratio));
    int right = std::min(image.width(), ToPhysical(x + width, ratio));
    int bottom = std::min(image.height(), ToPhysical(y + height, ratio));
    QRgb pixel = ToRgb(color);
    for (int row = top; row < bottom; ++row) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(row));
        std::fill(line + left, line + std::max(left, right), pixel);
    }
}

void CopyBlock(SurfaceHandle surface, int dx, int dy, int width, int height, BitmapHandle bitmap, int sx, int sy) {
    if (!surface || !bitmap || width <= 0 || height <= 0) return;
    const QImage &source = bitmap->image;
    QImage &target = surface->image;
    const double ratio = surface->ratio;
    // Both blocks in physical pixels; at a ratio of 1 they have the same size.
    const PhysicalSpan toX = Span(dx, width, ratio), toY = Span(dy, height, ratio);
    const PhysicalSpan fromX = Span(sx, width, ratio), fromY = Span(sy, height, ratio);
    if (fromX.length <= 0 || fromY.length <= 0) return;
    // Offsets j into the target block that lie inside both images; from the source block's end
    // on, its last column.
    const int first = std::max({0, -toX.start, -fromX.start});
    const int last = std::min({toX.length, target.width() - toX.start, source.width() - fromX.start});
    const int copied = std::min(last, fromX.length);
    const int tailColumn = fromX.start + fromX.length - 1;
    const bool tailInside = tailColumn >= 0 && tailColumn < source.width();
    for (int i = 0; i < toY.length; ++i) {
        const int targetRow = toY.start + i, sourceRow = fromY.start + std::min(i, fromY.length - 1);
        if (targetRow < 0 || targetRow >= target.height() || sourceRow < 0 || sourceRow >= source.height()) continue;
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(sourceRow)) + fromX.start;
        auto *to = reinterpret_cast<QRgb *>(target.scanLine(targetRow)) + toX.start;
        if (copied > first)
            std::memcpy(to + first, from + first, static_cast<std::size_t>(copied - first) * sizeof(QRgb));
        if (tailInside)
            for (int j = std::max(first, fromX.length); j < toX.length && toX.start + j < target.width(); ++j)
                to[j] = from[fromX.length - 1];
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
    QRect area(clientRect.left, clientRect.top, clientRect.right - clientRect.left, clientRect.bottom - clientRect.top);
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

BitmapHandle CreateBitmap(int width, int height) {
    if (width <= 0 || height <= 0 || width > MAX_BITMAP_SIDE || height > MAX_BITMAP_SIDE) return nullptr;
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) return nullptr;
    image.fill(Qt::black);
    return new PlatformBitmap{image};
}

void ScaleBlock(BitmapHandle target, int dx, int dy, int dw, int dh, BitmapHandle source, int sx, int sy, int sw,
                int sh) {
    if (!target || !source || dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    if (dw > MAX_BITMAP_SIDE || dh > MAX_BITMAP_SIDE) return;
    const QImage block = source->image.copy(sx, sy, sw, sh)
                             .scaled(dw, dh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
    QPainter painter(&target->image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(dx, dy), block);
}

const QImage *SurfaceImageForTest(SurfaceHandle surface) { return surface ? &surface->image : nullptr; }
const QImage *BitmapImageForTest(BitmapHandle bitmap) { return bitmap ? &bitmap->image : nullptr; }
