#pragma once

// The window's fixed layout: every control's object name, position, size, font and text. The object
// names are the form's own (Form1, GB3, GroupBox58, BitBtn5, ...); code and tests name a control by
// its role here (kRepeatButton.name, cellControlAt(0, 0).name), never by the string. Pixels at
// 96 dpi, left/top relative to the parent.

namespace Layout {

struct Rect {
    int left;
    int top;
    int width;
    int height;
};

// One control: its object name and where it stands.
struct Control {
    const char* name;
    Rect rect;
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

// Main window.
inline constexpr const char* kWindowName = "Form1";
inline constexpr const char* kTitle = "КВАДРЕЛИ (Деление десятичных дробей)";
inline constexpr int kClientWidth = 1037;
inline constexpr int kClientHeight = 573;
inline constexpr int kScreenLeft = 130;  // where the window opens, frame included
inline constexpr int kScreenTop = 60;

// The board frame and its cells.
inline constexpr Control kBoardFrame{"GB3", {8, 28, 832, 540}};
inline constexpr const char* kBoardCaption = "Деление десятичной дроби на дробь";
inline constexpr int kBoardCaptionIndent = 8;
inline constexpr int kCellWidth = 160;
inline constexpr int kCellHeight = 100;
inline constexpr int kCellLeft0 = 8;
inline constexpr int kCellTop0 = 24;
inline constexpr int kCellStepX = 164;
inline constexpr int kCellStepY = 102;

constexpr Rect cellRect(int row, int column)
{
    return {kCellLeft0 + kCellStepX * column, kCellTop0 + kCellStepY * row, kCellWidth,
            kCellHeight};
}

// A cell's controls: the cell itself and, in a task or answer cell, its text control, which
// stands at the cell's text top and height. The built-in exercise's text stands at its own left
// edge; any other text in the middle of the cell. Blank cells have no text control.
struct CellControl {
    const char* name;
    const char* labelName = nullptr;
    int labelLeft = 0;
};
inline constexpr int kCellLabelTop = 39;
inline constexpr int kCellLabelHeight = 22;
// By place, row by row: the tasks' staircase at the upper left, the answers' at the lower right.
inline constexpr CellControl kCellControls[5][5] = {
    {{"GroupBox58", "Label32", 45}, {"GroupBox61", "Label35", 25}, {"GroupBox62", "Label36", 40},
     {"GroupBox64"}, {"GroupBox73"}},
    {{"GroupBox59", "Label33", 40}, {"GroupBox63", "Label37", 34}, {"GroupBox65"},
     {"GroupBox69"}, {"GroupBox81"}},
    {{"GroupBox60", "Label34", 17}, {"GroupBox66"}, {"GroupBox68"}, {"GroupBox70"},
     {"GroupBox77", "Label40", 60}},
    {{"GroupBox67"}, {"GroupBox71"}, {"GroupBox72"}, {"GroupBox75", "Label38", 65},
     {"GroupBox76", "Label39", 75}},
    {{"GroupBox74"}, {"GroupBox82"}, {"GroupBox79", "Label42", 70},
     {"GroupBox78", "Label41", 60}, {"GroupBox80", "Label43", 60}},
};
constexpr const CellControl& cellControlAt(int row, int column) { return kCellControls[row][column]; }

// The score column.
inline constexpr Control kScoreColumn{"GroupBox27", {846, 38, 185, 530}};
inline constexpr Control kHelpBox{"GroupBox28", {8, 14, 169, 100}};
inline constexpr Control kDoneBox{"GroupBox30", {8, 116, 169, 100}};
inline constexpr Control kErrorBox{"GroupBox31", {8, 218, 169, 100}};
inline constexpr Control kRepeatButton{"BitBtn5", {8, 384, 169, 30}};
inline constexpr Control kExitButton{"BitBtn6", {8, 488, 169, 30}};
inline constexpr const char* kRepeatCaption = "Повторить";
inline constexpr const char* kExitCaption = "выход";

inline constexpr Control kHelpLabel{"Label13", {8, 8, 68, 22}};  // in the help box
inline constexpr const char* kHelpLabelText = "справка";
inline constexpr Control kHelpButton{"BitBtn1", {8, 32, 30, 30}};
inline constexpr const char* kHelpButtonCaption = "?";
inline constexpr Control kOwl{"Image11", {94, 14, 67, 78}};

inline constexpr Control kDoneLabel{"Label16", {8, 8, 96, 22}};  // in the done box
inline constexpr const char* kDoneLabelText = "выполнено";
inline constexpr Control kDonePanel{"Panel1", {55, 40, 60, 41}};

inline constexpr Control kErrorLabel{"Label17", {8, 8, 64, 22}};  // in the error box
inline constexpr const char* kErrorLabelText = "ошибки";
inline constexpr Control kErrorPanel{"Panel2", {55, 40, 60, 41}};

// The help panel: shown and hidden by its width alone.
inline constexpr Control kHelpPanel{"GroupBox29", {16, 154, 0, 304}};
inline constexpr int kHelpPanelShownWidth = 516;
inline constexpr Control kHelpHeading{"Label14", {8, 8, 72, 23}};
inline constexpr const char* kHelpHeadingText = "справка";
inline constexpr Control kHelpText{"Label15", {16, 56, 468, 110}};  // wrapped at its width
inline constexpr int kHelpTextLinePitch = 22;       // five lines of 22
inline constexpr const char* kHelpTextBody =
    "     При выполнении работы следует нажать на фигуру с выражением задания и затем на фигуру с "
    "ответом. \r\n"
    "     При верном решении прямоугольники поменяются местами. ";
inline constexpr Control kCloseButton{"BitBtn2", {368, 248, 102, 30}};
inline constexpr const char* kCloseCaption = "закрыть";

}  // namespace Layout
