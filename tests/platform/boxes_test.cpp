// The message box handler seam and the clipboard.
#include <string>
#include <vector>

#include "dialog_fixture.h"

namespace {

// Checks that message boxes reach an installed handler with their bytes untouched, and that text
// survives the clipboard and the Shift-JIS conversion. ShowMessageBox calls RecordBox, which
// appends to the shared boxes list, so the list is cleared before the handler goes in. The
// clipboard tests put Shift-JIS in and read UTF-8 back, with CR LF turned into LF.
struct Box {
    std::string text, title;
    int icon;
};
std::vector<Box> boxes;

void RecordBox(const char *text, const char *title, int icon) { boxes.push_back({text, title, icon}); }

DialogHandle workerDialog = nullptr;
void BoxFromWorker() { ShowMessageBox(workerDialog, "Canceled.", "Trandel Solver", BOX_INFORMATION); }

TEST_F(DialogTest, MessageBoxesGoToTheHandlerAsRawBytes) {
    Open();
    boxes.clear();
    SetMessageBoxHandler(RecordBox);
    // The box handler gets the bytes as given (Shift-JIS: 解けました。, Trandelソ).
    ShowMessageBox(dialog, "\x89\xf0\x82\xaf\x82\xdc\x82\xb5\x82\xbd\x81\x42", "Trandel\x83\x5c", BOX_INFORMATION);
    ShowMessageBox(nullptr, "Out of memory.", "Trandel Solver", BOX_NO_ICON);
    workerDialog = dialog;
    ASSERT_EQ(StartThread(BoxFromWorker), 1);
    WaitForThreadServing();
    // The wait above has to come first: the worker's box is shown during it, and with the handler
    // already removed it would not be recorded as the third entry.
    SetMessageBoxHandler(nullptr);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, "\x89\xf0\x82\xaf\x82\xdc\x82\xb5\x82\xbd\x81\x42");
    EXPECT_EQ(boxes[0].title, "Trandel\x83\x5c");
    EXPECT_EQ(boxes[0].icon, BOX_INFORMATION);
    EXPECT_EQ(boxes[1].text, "Out of memory.");
    EXPECT_EQ(boxes[1].icon, BOX_NO_ICON);
    EXPECT_EQ(boxes[2].text, "Canceled.");
}

TEST(Clipboard, TextRoundTripsWithUnixLineEnds) {
    ASSERT_EQ(SetClipboardText("Steps: 81\r\n 1: B5 up\r\n\r\nend"), 1);
    EXPECT_EQ(ClipboardTextForTest(), "Steps: 81\n 1: B5 up\n\nend");
    ASSERT_EQ(SetClipboardText("\x83\x5c\x83\x8b"), 1);   // ソル in Shift-JIS
    EXPECT_EQ(ClipboardTextForTest(), "ソル");
}

TEST(Clipboard, ReadAsUtf8) {
    ASSERT_EQ(SetClipboardText("\x83\x5c\x83\x8b\r\n|@@|"), 1);
    char buffer[32];
    // The count leaves out the terminator: three bytes for each of the two kana, one for the line
    // feed and four for the bar text make 11.
    ASSERT_EQ(GetClipboardUtf8(buffer, sizeof buffer), 11);
    EXPECT_STREQ(buffer, "ソル\n|@@|");
    EXPECT_EQ(GetClipboardUtf8(buffer, 4), 3);   // cut to size - 1 bytes
    EXPECT_STREQ(buffer, "ソ");
}

TEST(Text, Utf8ToAnsiKeepsWhatShiftJisHas) {
    struct Case {
        const char *utf8;
        int size;
        const char *ansi;
        int hasForm;
    } cases[] = {
        {"caf\xC3\xA9", 16, "caf?", 0},                   // Shift-JIS has no e acute
        {"\xEF\xBD\x9C|", 16, "\x81\x62|", 1},            // full-width bar
        {"\xE8\xA1\xA8\xE8\xA1\xA8", 4, "\x95\x5C", 1},   // a two-byte character is never cut
        {"a\xFCz", 16, "a?z", 0},                         // not UTF-8
    };
    for (const Case &c : cases) {
        char buffer[16];
        // With size 4, three bytes are left beside the terminator. The first character takes two
        // and the second no longer fits whole, so the length is 2.
        const int length = Utf8ToAnsi(c.utf8, buffer, c.size);
        EXPECT_EQ(std::string(buffer), c.ansi) << c.utf8;
        EXPECT_EQ(length, static_cast<int>(std::string(c.ansi).size())) << c.utf8;
        EXPECT_EQ(HasAnsiForm(c.utf8), c.hasForm) << c.utf8;
    }
}

}   // namespace
