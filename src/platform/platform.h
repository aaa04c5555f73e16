// The services the program needs of its platform: a modal dialog built from a template table,
// its controls, timers, the pointer, drawing into off-screen surfaces, message boxes, the
// clipboard, files and settings, threads and time. Plain functions on opaque handles; the
// implementation (src/platform/qt) is the only code that knows the toolkit.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

// ---- Handles -------------------------------------------------------------------------------

struct PlatformDialog;    // the one dialog window
struct PlatformSurface;   // an off-screen 32-bit image (the back buffer)
struct PlatformBitmap;    // a loaded bitmap (the skin, the icon)
struct PlatformFont;      // a font
struct PlatformPaint;     // the paint context handed to a paint message

using DialogHandle = PlatformDialog *;
using SurfaceHandle = PlatformSurface *;
using BitmapHandle = PlatformBitmap *;
using FontHandle = PlatformFont *;
using PaintHandle = PlatformPaint *;

struct Rect {
    int left, top, right, bottom;
};

struct Point {
    int x, y;
};

// 0x00BBGGRR, as the program's colour constants are written.
using Color = std::uint32_t;
constexpr Color MakeColor(int r, int g, int b) {
    return static_cast<Color>(r) | (static_cast<Color>(g) << 8) | (static_cast<Color>(b) << 16);
}

// ---- Messages delivered to the dialog procedure ----------------------------------------------

enum : unsigned {
    MSG_INITDIALOG = 0x0110,       // once, before the window is shown
    MSG_CLOSE = 0x0010,            // the caption's close button, Alt+F4, the system menu
    MSG_PAINT = 0x000F,            // wParam: PaintHandle (cast); copy the back buffer only
    MSG_CTLCOLORSTATIC = 0x0138,   // wParam: control id; a TRUE result with a colour (below)
    MSG_COMMAND = 0x0111,          // wParam: control id (low word); Enter/Esc give 1 and 2
    MSG_TIMER = 0x0113,            // wParam: timer id
    MSG_MOUSEMOVE = 0x0200,        // lParam: client x (low word), y (high word), unsigned
    MSG_LBUTTONDOWN = 0x0201,
    MSG_LBUTTONUP = 0x0202,
    MSG_SETFOCUS = 0x0007,        // the dialog's own area (the board view) took the keyboard focus
    MSG_KILLFOCUS = 0x0008,       // ... and lost it
    MSG_KEYDOWN = 0x0100,         // wParam: KEY_* code; lParam: KEYMOD_* flags (below)
    MSG_DROPFILES = 0x0233,       // wParam: const char * (cast), local path of the file
                                  // dropped; valid during the call only
    MSG_CONTEXTMENU = 0x007B,     // a right click on the dialog's area: lParam the screen point
                                  // (PackPoint); the Menu key or Shift+F10 while the dialog's
                                  // area has the focus: lParam CONTEXT_MENU_FROM_KEYBOARD
    MSG_KEYBOARD_CUES = 0x0128,   // focus frames shown (wParam 1: a key of the keyboard's
                                  // navigation was used) or hidden again (0: mouse input)
    MSG_APP = 0x8000,             // first private message
};

// Keys that reach the dialog: pressed while its own area has the focus, or left unused by the
// focused control. Letters are their upper-case ASCII codes ('A' .. 'Z').
enum : unsigned {
    KEY_SPACE = 0x20,
    KEY_END = 0x23,
    KEY_HOME = 0x24,
    KEY_LEFT = 0x25,
    KEY_UP = 0x26,
    KEY_RIGHT = 0x27,
    KEY_DOWN = 0x28,
    KEY_F1 = 0x70,
};
// lParam of MSG_CONTEXTMENU when the menu was asked for from the keyboard.
constexpr std::intptr_t CONTEXT_MENU_FROM_KEYBOARD = -1;
enum : unsigned { KEYMOD_SHIFT = 1u, KEYMOD_CONTROL = 2u, KEYMOD_ALT = 4u };

using DialogProc = std::intptr_t (*)(DialogHandle dialog, unsigned message, std::uintptr_t wParam,
                                     std::intptr_t lParam);

inline std::intptr_t PackPoint(int x, int y) {
    return static_cast<std::intptr_t>((static_cast<std::uint32_t>(y & 0xFFFF) << 16) |
                                      static_cast<std::uint32_t>(x & 0xFFFF));
}
inline int PointX(std::intptr_t lParam) { return static_cast<int>(lParam & 0xFFFF); }
inline int PointY(std::intptr_t lParam) { return static_cast<int>((lParam >> 16) & 0xFFFF); }

// ---- Dialog template -------------------------------------------------------------------------

enum ControlKind : int {
    GroupBox,
    PushLikeRadio,   // auto radio button drawn as a push button
    RadioButton,     // auto radio button
    PushButton,
    Static,
    StaticRight,   // static with right-aligned text
    ReportEdit,    // multi-line, read-only, both scroll bars, border
    CheckBox,      // auto check box
};

enum : unsigned {
    STYLE_GROUP = 1u,   // starts a group of radio buttons
    STYLE_TABSTOP = 2u,
    STYLE_CENTER_VERTICALLY = 4u,   // a Static's lines centred in its height (one line as in a row of controls)
    STYLE_LIVE = 8u,                // a Static whose new texts a screen reader speaks (the status line)
};

struct ControlTemplate {
    int id;
    ControlKind kind;
    const char *caption;       // ANSI text
    int x, y, width, height;   // dialog units
    unsigned style;
};

struct DialogTemplate {
    const char *title;
    const char *fontFace;
    int fontPoints;
    int width, height;   // dialog units
    const ControlTemplate *controls;
    int controlCount;
    // The Tab ring, in the window's reading order, from the stop that holds the focus at start:
    // control ids, DIALOG_AREA_STOP for the dialog's own area (the board view). A radio's id
    // stands for its whole group, one stop that lands on the checked button. Without a ring, the
    // dialog's area and then the STYLE_TABSTOP controls in template order.
    const int *tabOrder = nullptr;
    int tabOrderCount = 0;
};

constexpr int DIALOG_AREA_STOP = 0;   // in a tab order: the dialog's own area

// Dialog units to pixels with fixed base units: x * 7 / 4, y * 13 / 8, rounded to nearest.
inline int DialogUnitsToPixelsX(int x) { return (x * 7 * 2 + 4) / 8; }
inline int DialogUnitsToPixelsY(int y) { return (y * 13 * 2 + 8) / 16; }

// ---- Start and the modal dialog ----------------------------------------------------------------

// Opens the connection to the window system. 0 when no display can be opened.
int PlatformStart(int argc, char **argv);

// Builds the dialog from the template, delivers MSG_INITDIALOG, shows it centred on the screen
// (fixed size, caption, system menu, minimize box) unless it ended during start-up, and runs
// until EndDialog. Returns the dialog's result.
int RunModalDialog(const DialogTemplate &dialogTemplate, DialogProc proc);

// Ends the dialog; RunModalDialog returns `result`.
void EndDialog(DialogHandle dialog, int result);

void SetWindowCaption(DialogHandle dialog, const char *ansiText);
void SetWindowIcon(DialogHandle dialog, BitmapHandle icon);

// ---- Controls ----------------------------------------------------------------------------------

// Any thread: calls from another thread are carried out on the dialog's thread and return
// when done. Text is ANSI bytes: ASCII and Shift-JIS.
void SetControlText(DialogHandle dialog, int id, const char *ansiText);
void EnableControl(DialogHandle dialog, int id, int enable);
// 1 while the control holds the keyboard focus.
int ControlHasFocus(DialogHandle dialog, int id);
int IsControlEnabled(DialogHandle dialog, int id);
void SetCheck(DialogHandle dialog, int id, int checked);
int GetCheck(DialogHandle dialog, int id);
void SetControlFont(DialogHandle dialog, int id, FontHandle font);
// Text colour of a static control (the blue hint line); background stays the dialog's.
void SetStaticColor(DialogHandle dialog, int id, Color textColor);

// Selects line `line` (0 = first) of a report box and scrolls it into view; a negative line, or
// one past the end, clears the selection.
void SelectTextLine(DialogHandle dialog, int id, int line);
// Gives the keyboard focus to the dialog's own area (where the board view is drawn).
void FocusDialogArea(DialogHandle dialog);

// Rectangles in screen coordinates (the window's including its frame and caption).
Rect GetWindowRectangle(DialogHandle dialog);
Rect GetClientRectangle(DialogHandle dialog);   // left = top = 0
Rect GetControlRectangle(DialogHandle dialog, int id);

// ---- Screen readers ------------------------------------------------------------------------------

constexpr int ACCESSIBLE_NAME_FIELD = 64;   // bytes of a cell's name, terminator included

// One cell of the dialog's area as a screen reader sees it.
struct AccessibleCell {
    char ansiName[ACCESSIBLE_NAME_FIELD];   // what it holds, as "B4: small piece"; ANSI
    Rect rect;                              // where it is drawn, client coordinates
};

// The dialog's own area as a table of rows x columns cells in reading order, named tableName,
// with focusCell the cell the keyboard is on (-1 none). A cell whose name changed is reported,
// and so is a new focus cell while the area holds the keyboard focus. Any thread.
void SetBoardAccessibleCells(DialogHandle dialog, const char *ansiTableName, const AccessibleCell *cells, int rows,
                             int columns, int focusCell);
// Has a screen reader speak the text (ANSI) at once: a move made, a hint. Any thread.
void AnnounceToScreenReader(DialogHandle dialog, const char *ansiText);
// A control's name for screen readers where its caption does not say it (the report box). Any thread.
void SetControlAccessibleName(DialogHandle dialog, int id, const char *ansiName);

// ---- Timers --------------------------------------------------------------------------------------

// Any thread. A running timer with the same id is restarted. Delivers MSG_TIMER with the id.
void StartTimer(DialogHandle dialog, int id, int milliseconds);
void StopTimer(DialogHandle dialog, int id);

// ---- Pointer -------------------------------------------------------------------------------------

// Confines the pointer to a screen rectangle (right and bottom exclusive); null releases it.
// Where the window system cannot confine, positions delivered are clamped and the pointer is put
// back inside.
void ConfinePointer(const Rect *screenRect);
// Places the pointer at a screen position; a pointer-move message follows. Nothing where the
// window system cannot (see PointerCanBePlaced).
void PlacePointer(int screenX, int screenY);
// 1 where the window system lets a program place the pointer (X11, and the offscreen platform's
// pointer of the tests); 0 on Wayland, and wherever QUIB_POINTER_PLACEMENT=off is set in the
// environment (the test seam that runs every drag as a platform without placement would).
int PointerCanBePlaced();

// ---- Drawing ----------------------------------------------------------------------------------

// Physical pixels per logical pixel of the screen the dialog is on: 1 on an ordinary screen, 2 on
// a dense one (or whatever the screen's scaling asks for).
double GetPixelRatio(DialogHandle dialog);
// Where a logical coordinate lies in physical pixels at the ratio. Surfaces place every edge by
// it, and so must whoever prepares a bitmap for a surface of that ratio.
inline int ToPhysical(int logical, double ratio) { return static_cast<int>(std::lround(logical * ratio)); }

// A surface of width x height logical pixels held at `ratio` physical pixels per logical one. The
// drawing calls below take logical coordinates; fills and text land on the physical pixels.
SurfaceHandle CreateSurface(int width, int height, double ratio = 1.0);
void DeleteSurface(SurfaceHandle surface);

// A bitmap from a BMP file; null if it cannot be loaded, or if its header claims more than
// maxPixels pixels (0: no limit but the 8192 pixels of a side), which is judged before any of it
// is decoded.
BitmapHandle LoadBitmapFile(const char *path, std::uint64_t maxPixels = 0);
// A bitmap built into the program (103 the skin, 102 the icon); null if unknown.
BitmapHandle LoadBitmapResource(int resourceId);
// An empty (black) bitmap of width x height pixels; null if it cannot be had.
BitmapHandle CreateBitmap(int width, int height);
void DeleteBitmap(BitmapHandle bitmap);
int BitmapWidth(BitmapHandle bitmap);   // in the bitmap's own pixels
int BitmapHeight(BitmapHandle bitmap);
// Resamples the source block (sx, sy, sw, sh) smoothly into the target block (dx, dy, dw, dh):
// bitmap pixels on both sides.
void ScaleBlock(BitmapHandle target, int dx, int dy, int dw, int dh, BitmapHandle source, int sx, int sy, int sw,
                int sh);

// The system's button-face colour.
Color ButtonFaceColor();

// Solid fill, clipped to the surface.
void FillRectangle(SurfaceHandle surface, int x, int y, int width, int height, Color color);
// Copies a width x height block from bitmap (sx, sy) to surface (dx, dy), clipped to both. All in
// logical pixels: the bitmap is read at the surface's ratio, so it must be made for that ratio
// (its pixel at ToPhysical(sx), ToPhysical(sy) is where the block starts). Where rounding makes
// the target a pixel larger than the source block, the block's last column or row is repeated.
void CopyBlock(SurfaceHandle surface, int dx, int dy, int width, int height, BitmapHandle bitmap, int sx, int sy);

// Font by face name ("MS UI Gothic", "FixedSys", "Arial" are mapped to this system's faces).
// height: pixel height of the character cell, 0 for the face's default size.
FontHandle CreateFontHandle(const char *faceName, int height, int weight, int fixedPitch);
void DeleteFontHandle(FontHandle font);
// One character, top-left of its cell at (x, y), on a transparent background.
void DrawCharacter(SurfaceHandle surface, int x, int y, char character, FontHandle font, Color color);

// Marks a client rectangle for repaint without erasing; UpdateNow paints it before returning.
void InvalidateRectangle(DialogHandle dialog, const Rect &clientRect);
void UpdateNow(DialogHandle dialog);
// During MSG_PAINT: copies the whole surface to the client point (x, y).
void PaintSurface(PaintHandle paint, SurfaceHandle surface, int x, int y);

// ---- Message boxes and the clipboard ------------------------------------------------------

enum : int { BOX_NO_ICON = 0, BOX_INFORMATION = 1, BOX_WARNING = 2 };

// Owned by the dialog (may be null), OK button only; returns when closed.
void ShowMessageBox(DialogHandle owner, const char *ansiText, const char *ansiTitle, int icon);

// Puts ANSI text on the clipboard, CR LF turned into the platform's "\n". 1 on success.
int SetClipboardText(const char *ansiText);
constexpr int CLIPBOARD_WAIT_MS = 1000;   // the longest a clipboard read waits for the clipboard's owner
enum : int { CLIPBOARD_NO_ANSWER = -1 };
// The clipboard's text as UTF-8, cut to size - 1 bytes and zero-terminated; line ends as the
// clipboard holds them. Returns the number of bytes copied, 0 when it holds no text, or
// CLIPBOARD_NO_ANSWER when another program owns the clipboard and did not hand over its text
// within CLIPBOARD_WAIT_MS (the window stays frozen no longer than that).
int GetClipboardUtf8(char *buffer, int size);

// UTF-8 text (a file name, a character of a file) as ANSI bytes, zero-terminated and cut to fit
// size; a character that ANSI lacks, and a byte that is not UTF-8, becomes '?'. Returns the bytes
// written.
int Utf8ToAnsi(const char *utf8Text, char *buffer, int size);
// 1 when every character of the UTF-8 text has an ANSI form, so that it shows as it is.
int HasAnsiForm(const char *utf8Text);

// ---- Menus and file dialogs -----------------------------------------------------------------

// One entry of a popup menu: ANSI text, with an optional "\t" and the key that also gives the
// command (shown right-aligned); id 0 is a separator.
struct MenuItem {
    int id;
    const char *ansiText;
};

// Shows a popup menu at a screen point and returns at once; the item chosen arrives later as
// MSG_COMMAND with its id, once the menu has closed. Closing it otherwise sends nothing.
void ShowPopupMenu(DialogHandle dialog, const MenuItem *items, int count, int screenX, int screenY);

// A modal file dialog owned by the dialog: an existing file to open, or a file name to save to
// (suffix added when the name typed has none). ansiFilter as "Layouts (*.quib)". The chosen path
// goes into path (at most size - 1 bytes, zero-terminated); 0 when cancelled or it does not fit.
int ChooseOpenFile(DialogHandle dialog, const char *ansiTitle, const char *ansiFilter, char *path, int size);
int ChooseSaveFile(DialogHandle dialog, const char *ansiTitle, const char *ansiFilter, const char *suffix, char *path,
                   int size);

// ---- Files and settings ----------------------------------------------------------------------

// Folder of the running executable, without a trailing separator. 0 if it does not fit.
int GetExecutableFolder(char *buffer, int size);
int FileExists(const char *path);
// $XDG_CONFIG_HOME or ~/.config, created if absent. 0 if it does not fit or cannot be had.
int GetAppDataFolder(char *buffer, int size);
// Creates one folder; an existing folder or any failure is ignored. 1 if it exists afterwards.
int CreateFolder(const char *path);
// Reads key of [section] into buffer (at most size - 1 bytes, zero-terminated); the default when
// the file, the section or the key is missing, or the path is not a regular file (never blocks). Returns the number of bytes copied.
int ReadIniString(const char *path, const char *section, const char *key, const char *defaultValue, char *buffer,
                  int size);
// Writes key of [section], keeping every other section and key; atomic. Through a symbolic link
// the file it leads to is written; a read-only file or one that is not a regular file is left as
// it is. 1 on success.
int WriteIniString(const char *path, const char *section, const char *key, const char *value);
// One key of an INI section and its value.
struct IniEntry {
    const char *key;
    const char *value;
};
// Writes count keys of [section] as WriteIniString does, under one lock and in one replacement of
// the file (so the wait for a lock held elsewhere, 2 s at most, is spent once). 0 on success, else
// an errno value: EWOULDBLOCK when another process held the lock all the while.
int WriteIniStrings(const char *path, const char *section, const IniEntry *entries, int count);
// Writes size bytes as the whole file at path, atomically: a temporary file beside it, synced and
// renamed over it, so the path holds the old file or the complete new one, never a part. Through a
// symbolic link the file it leads to is written; a read-only file, a folder or anything that is
// not a regular file is left alone. 0 on success, otherwise an errno value naming the fault.
int WriteFileAtomically(const char *path, const char *bytes, std::size_t size);

// ---- Memory, threads and time -----------------------------------------------------------------

// The solver's large blocks come from here, so that tests can make a request fail.
void *AllocateMemory(std::size_t bytes);
void FreeMemory(void *block);

// Worker threads run in slots, one thread at a time in each, so that two workers can run at once.
constexpr int THREAD_SLOTS = 2;
// Starts routine on a new thread in slot (0 .. THREAD_SLOTS - 1), after the slot's previous thread
// has ended. 1 on success.
int StartThread(void (*routine)(), int slot = 0);
// Waits until the thread started last in slot has ended, while the dialog's thread keeps carrying
// out the calls the thread makes into the window (and other messages). Returns at once if none runs.
void WaitForThreadServing(int slot = 0);
// From another thread: delivers message to the dialog procedure on the dialog's thread and
// returns its result once the handler has returned. On the dialog's thread: calls it directly.
std::intptr_t SendToDialog(DialogHandle dialog, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

std::uint64_t ClockMilliseconds();
// Blocks the calling thread; no messages are handled meanwhile.
void SleepMilliseconds(int milliseconds);
