// Start-up and close of the main dialog. Start-up acquires everything the window needs once
// (skin, back buffer, report font, geometry, settings, the solver's memory) and ends in Play on
// the classic layout (or the command line's layout file); close gives it all back and saves the settings.
#include "app/startup.h"

#include <cstdio>

#include "app/main_dialog.h"
#include "app/open_layout.h"
#include "window/report_box.h"
#include "window/rule_controls.h"
#include "app/settings.h"
#include "app/layout_analysis.h"
#include "app/solver_run.h"
#include "window/texts.h"
#include "window/layout_on_show.h"
#include "window/ui_mode.h"
#include "play/animation.h"
#include "play/hint.h"
#include "play/start_play.h"
#include "resources/dialog_template.h"
#include "resources/skin_layout.h"
#include "solver/solver.h"
#include "view/render.h"
#include "view/view_geometry.h"
#include "view/skin_scale.h"

namespace {

constexpr const char *SKIN_FILE = "skin.bmp";
constexpr const char *SKIN_2X_FILE = "skin@2x.bmp";   // the same skin at twice the pixels, if any
// A skin file claiming more pixels than four times the 2x skin's is passed over before it is
// decoded: the board has no use for them, and decoding a small RLE file could cost hundreds of MB.
constexpr std::uint64_t MAX_SKIN_PIXELS =
    4ull * (SKIN_WIDTH * SKIN_2X_SCALE) * static_cast<std::uint64_t>(SKIN_HEIGHT * SKIN_2X_SCALE);
constexpr const char *REPORT_FACE = "FixedSys";
constexpr Color HINT_COLOR = MakeColor(0, 0, 255);   // the hint line: pure blue

// What only start-up and close use. Window only.
BitmapHandle iconBitmap = nullptr;   // the built-in icon
FontHandle reportFont = nullptr;     // fixed-pitch font of the report box
char skinPath[PATH_BUFFER] = "";     // "skin.bmp" beside the executable
char skin2xPath[PATH_BUFFER] = "";   // "skin@2x.bmp" beside the executable
int startedUp = 0;                   // start-up completed: close has memory to free and settings to write

// The state this dialog owns starts afresh: several dialogs may run one after another.
void ResetWindowState() {
    puzzle = PuzzleState{};   // the classic layout, no result
    dialogState.uiMode = Play;
    ResetGameRecord(gameRecord);
    viewPointer = ViewPointer{};
    editDrag = EditDragState{};
    drag = DragState{};
    ForgetKeptAnalyses();
    skinPath[0] = '\0';
    skin2xPath[0] = '\0';
}

// path = folder/name; empty when it does not fit.
void JoinPath(char (&path)[PATH_BUFFER], const char *folder, const char *name) {
    const int length = std::snprintf(path, sizeof path, "%s/%s", folder, name);
    if (length < 0 || length >= static_cast<int>(sizeof path)) path[0] = '\0';
}

void LocateSkin() {
    char folder[PATH_BUFFER];
    if (!GetExecutableFolder(folder, sizeof folder)) return;
    JoinPath(skinPath, folder, SKIN_FILE);
    JoinPath(skin2xPath, folder, SKIN_2X_FILE);
}

// A skin file drawn at the scale when it loads and is large enough for it, else null.
BitmapHandle LoadSkinFile(const char *path, int scale) {
    if (path[0] != '\0' && FileExists(path)) {
        BitmapHandle skin = LoadBitmapFile(path, MAX_SKIN_PIXELS);
        if (skin && BitmapWidth(skin) >= SKIN_WIDTH * scale && BitmapHeight(skin) >= SKIN_HEIGHT * scale) return skin;
        if (skin) DeleteBitmap(skin);
    }
    return nullptr;
}

// At ratio 2 and above "skin@2x.bmp" beside the executable, else "skin.bmp" there, else the
// built-in skin; each at the back buffer's ratio.
BitmapHandle LoadSkin(double ratio) {
    if (ratio >= SKIN_2X_SCALE)
        if (BitmapHandle skin = LoadSkinFile(skin2xPath, SKIN_2X_SCALE))
            return FitSkinToRatio(skin, SKIN_2X_SCALE, ratio);
    if (BitmapHandle skin = LoadSkinFile(skinPath, 1)) return FitSkinToRatio(skin, 1, ratio);
    return LoadBuiltInSkin(ratio);
}

// The view sits centred between the client's left edge and the report box, and between the
// Solution group's bottom and the top of button 1024.
void ComputeGeometry(DialogHandle dialog) {
    Rect window = GetWindowRectangle(dialog);
    Rect client = GetClientRectangle(dialog);
    const int frameWidth = (window.right - window.left - client.right) / 2;
    const int captionHeight = (window.bottom - window.top) - client.bottom - frameWidth;
    Rect report = GetControlRectangle(dialog, ID_REPORT);
    Rect solution = GetControlRectangle(dialog, ID_SOLUTION_GROUP);
    Rect button = GetControlRectangle(dialog, ID_CLEAR_UNDO);
    setup.viewRect.left = (report.left - window.left - frameWidth - VIEW_WIDTH) / 2;
    setup.viewRect.top =
        (solution.bottom - window.top - captionHeight) + (button.top - solution.bottom - VIEW_HEIGHT) / 2;
    setup.viewRect.right = setup.viewRect.left + VIEW_WIDTH;
    setup.viewRect.bottom = setup.viewRect.top + VIEW_HEIGHT;
    setup.editOrigin = Point{setup.viewRect.left, setup.viewRect.top + BOARD_TOP};
    setup.boardOrigin = Point{setup.viewRect.left + BOARD_LEFT, setup.viewRect.top + BOARD_TOP};
}

void ReleaseDrawingObjects() {
    if (setup.backBuffer) DeleteSurface(setup.backBuffer);
    if (setup.skinBitmap) DeleteBitmap(setup.skinBitmap);
    if (iconBitmap) DeleteBitmap(iconBitmap);
    if (reportFont) DeleteFontHandle(reportFont);
    setup.backBuffer = nullptr;
    setup.skinBitmap = nullptr;
    iconBitmap = nullptr;
    reportFont = nullptr;
}

void ShowInitialState(DialogHandle dialog) {
    reportState = ReportState{};   // a new dialog: no report, an empty box
    ShowRuleRadios(dialog);
    SetCheck(dialog, ID_PLAY, 1);
    SetCheck(dialog, ID_JAPANESE, settings.language != 0);
    SetStaticColor(dialog, ID_HINT, HINT_COLOR);
    ApplyLanguage(dialog);
    OpenLayoutArgument(dialog);   // the command line's layout file, if any, in place of the classic one
    ShowLayout(puzzle.startLayout);
    StartPlay();
    SetUiMode(dialog, Play);
    RenderBoard();
}

}   // namespace

void InitMainDialog(DialogHandle dialog) {
    startedUp = 0;
    ResetWindowState();
    iconBitmap = LoadBitmapResource(ICON_RESOURCE_ID);
    SetWindowIcon(dialog, iconBitmap);   // tolerates a missing icon

    LocateSkin();
    // Drawn at the screen's own resolution; the view's coordinates stay logical pixels.
    const double ratio = GetPixelRatio(dialog);
    setup.backBuffer = CreateSurface(VIEW_WIDTH, VIEW_HEIGHT, ratio);
    setup.skinBitmap = LoadSkin(ratio);
    reportFont = CreateFontHandle(REPORT_FACE, 0, 0, 1);
    SetControlFont(dialog, ID_REPORT, reportFont);
    ComputeGeometry(dialog);

    LocateSettingsFile();
    LoadSettings();

    if (!ObtainSolverRunMemory()) {
        // English in both languages; the title follows the language just read. No icon.
        ShowMessageBox(dialog, MessageText(MESSAGE_OUT_OF_MEMORY), RowText(ROW_TITLE), BOX_NO_ICON);
        ReleaseDrawingObjects();
        EndDialog(dialog, 0);
        return;
    }
    startedUp = 1;
    ShowInitialState(dialog);
}

void CloseMainDialog(DialogHandle dialog) {
    if (startedUp) {
        startedUp = 0;
        StopAnimation();
        ConfinePointer(nullptr);   // a drag in progress must not keep the pointer
        StopHintSearch();          // each search must be off its memory before it is freed
        StopSolverRun();
        ReleaseSolverRunMemory();
        SaveSettings(dialog);
        ReleaseDrawingObjects();
    }
    EndDialog(dialog, 0);
}
