#pragma once

// The window's fixed layout: every position, size, font and text of the window outside the board's
// cells (those come from the card set). Pixels at 96 dpi, left/top relative to the parent.

namespace Layout {

struct Rect {
    int left;
    int top;
    int width;
    int height;
};

struct FontSpec {
    const char* family;
    int pixelSize;
    bool italic;
};

inline constexpr FontSpec kTextFont{"Arial", 19, false};          // texts, counters, buttons
inline constexpr FontSpec kHeadingFont{"Arial", 19, true};        // the help panel's heading
inline constexpr FontSpec kBoardCaptionFont{"Times New Roman", 19, true};
// The window's fonts, every one of them: the font files the window draws with are chosen for these.
inline constexpr const FontSpec* kFonts[] = {&kTextFont, &kHeadingFont, &kBoardCaptionFont};

// Main window (Form1).
inline constexpr const char* kTitle = "КВАДРЕЛИ (Деление десятичных дробей)";
inline constexpr int kClientWidth = 1037;
inline constexpr int kClientHeight = 573;
inline constexpr int kScreenLeft = 130;  // where the window opens, frame included
inline constexpr int kScreenTop = 60;

// Board frame GB3 and its cells.
inline constexpr Rect kBoardFrame{8, 28, 832, 540};
inline constexpr const char* kBoardCaption = "Деление десятичной дроби на дробь";
inline constexpr int kBoardCaptionIndent = 8;
inline constexpr int kCellWidth = 160;
inline constexpr int kCellHeight = 100;
inline constexpr int kCellLeft0 = 8;
inline constexpr int kCellTop0 = 24;
inline constexpr int kCellStepX = 164;
inline constexpr int kCellStepY = 102;

constexpr Rect CellRect(int row, int column)
{
    return {kCellLeft0 + kCellStepX * column, kCellTop0 + kCellStepY * row, kCellWidth,
            kCellHeight};
}

// Score column GroupBox27.
inline constexpr Rect kScoreColumn{846, 38, 185, 530};
inline constexpr Rect kHelpBox{8, 14, 169, 100};    // GroupBox28
inline constexpr Rect kDoneBox{8, 116, 169, 100};   // GroupBox30
inline constexpr Rect kErrorBox{8, 218, 169, 100};  // GroupBox31
inline constexpr Rect kRepeatButton{8, 384, 169, 30};  // BitBtn5
inline constexpr Rect kExitButton{8, 488, 169, 30};    // BitBtn6
inline constexpr const char* kRepeatCaption = "Повторить";
inline constexpr const char* kExitCaption = "выход";

inline constexpr Rect kHelpLabel{8, 8, 68, 22};     // Label13, in GroupBox28
inline constexpr const char* kHelpLabelText = "справка";
inline constexpr Rect kHelpButton{8, 32, 30, 30};   // BitBtn1
inline constexpr const char* kHelpButtonCaption = "?";
inline constexpr Rect kOwl{94, 14, 67, 78};         // Image11

inline constexpr Rect kDoneLabel{8, 8, 96, 22};     // Label16, in GroupBox30
inline constexpr const char* kDoneLabelText = "выполнено";
inline constexpr Rect kDonePanel{55, 40, 60, 41};   // Panel1

inline constexpr Rect kErrorLabel{8, 8, 64, 22};    // Label17, in GroupBox31
inline constexpr const char* kErrorLabelText = "ошибки";
inline constexpr Rect kErrorPanel{55, 40, 60, 41};  // Panel2

// Help panel GroupBox29: shown and hidden by its width alone.
inline constexpr Rect kHelpPanel{16, 154, 0, 304};
inline constexpr int kHelpPanelShownWidth = 516;
inline constexpr Rect kHelpHeading{8, 8, 72, 23};   // Label14
inline constexpr const char* kHelpHeadingText = "справка";
inline constexpr Rect kHelpText{16, 56, 468, 110};  // Label15, wrapped at its width
inline constexpr int kHelpTextLinePitch = 22;       // five lines of 22
inline constexpr const char* kHelpTextBody =
    "     При выполнении работы следует нажать на фигуру с выражением задания и затем на фигуру с "
    "ответом. \r\n"
    "     При верном решении прямоугольники поменяются местами. ";
inline constexpr Rect kCloseButton{368, 248, 102, 30};  // BitBtn2
inline constexpr const char* kCloseCaption = "закрыть";

}  // namespace Layout
