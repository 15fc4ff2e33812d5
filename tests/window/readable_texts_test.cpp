// Every text of the window reads on what lies behind it, whatever palette the desktop gives:
// measured on the rendered window, the ink of each text against the pixels around it, as WCAG
// measures the contrast of text (at least 4.5 : 1).
#include "card_lookup.h"
#include "layout/window_layout.h"
#include "case_name.h"
#include "controls/board_cell_widget.h"
#include "controls/board_frame.h"
#include "controls/frame_box.h"
#include "controls/help_panel.h"
#include "controls/score_column.h"
#include "controls/text_label.h"
#include "desktop_palette.h"
#include "exercise/card_set.h"
#include "main_window/main_window.h"
#include "measured_contrast.h"
#include "shown_window.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using MeasuredContrast::contrast;

constexpr double kTextContrast = 4.5;

// The commonest colour of a rectangle: the background a text in it stands on.
QRgb commonestColour(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    QRgb commonest = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            commonest = it.key();
        }
    return commonest;
}

// The contrast of a text's ink with its background: the pixel of the rectangle that stands out
// most from the commonest colour. Glyph stems at this size cover whole pixels, so that pixel has
// the text's own colour; a text drawn in (nearly) the background's colour gives (nearly) 1.
double textContrast(const QImage& image, const QRect& area)
{
    const QRgb background = commonestColour(image, area);
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, contrast(image.pixel(x, y), background));
    return best;
}

// A palette as a desktop might give it, built from its window and button colours and its texts,
// and the button face and text colour the window then shows: the desktop's own text where it
// reads on white, the answers' blue-grey and red, otherwise black; the desktop's own face where
// that text reads on it and it stands out from the board's white at least as far as the light
// face #EFEFEF does, otherwise that light face.
struct PaletteCase {
    const char* name;
    QRgb window;
    QRgb button;
    QRgb text;
    QRgb shownFace;
    QRgb shownText;
};

void PrintTo(const PaletteCase& c, std::ostream* out) { *out << c.name; }

// 0: the palette the program started with (the reference desktop's), whose colours stay.
constexpr QRgb kStartColour = 0x1000000;
constexpr PaletteCase kPalettes[] = {
    {"reference", 0, 0, 0, kStartColour, kStartColour},
    {"dark theme", 0x353535, 0x353535, 0xEEEEEC, 0xEFEFEF, 0x000000},
    {"high contrast white on black", 0x000000, 0x000000, 0xFFFFFF, 0xEFEFEF, 0x000000},
    // Readable as it is: kept.
    {"high contrast black on yellow", 0xFFFF00, 0xFFFF00, 0x000000, 0xFFFF00, 0x000000},
    // Reads on white, but not on a wrong answer's red; the near-white face stands out from the
    // board's white less than the light face does.
    {"light theme with dark grey text", 0xF6F5F4, 0xF6F5F4, 0x2E3436, 0xEFEFEF, 0x000000},
    // Black text that does not read on the desktop's button face.
    {"dark buttons with black text", 0xEFEFEF, 0x5E5C5B, 0x000000, 0xEFEFEF, 0x000000},
};

const QPalette& startPalette() { return DesktopPalette::start(); }

QPalette paletteOf(const PaletteCase& c) { return DesktopPalette::of(c.window, c.button, c.text); }

class ReadableTextsTest : public ::testing::TestWithParam<PaletteCase> {
protected:
    static void SetUpTestSuite() { startPalette(); }
    void TearDown() override
    {
        opened_ = {};
        QApplication::setPalette(startPalette());
    }

    void open(const QPalette& palette)
    {
        QApplication::setPalette(palette);
        opened_ = shownWindow();
        window_ = opened_.window.get();
        ASSERT_NE(window_, nullptr);
    }

    template <typename W = QWidget>
    W* find(const char* name) const
    {
        auto* w = window_->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    BoardCellWidget& widgetFor(const BoardCell* cell) const { return window_->board()->widgetFor(*cell); }

    // A wrong answer, so that one cell shows its text on red and the error counter a digit.
    void miss() const
    {
        widgetFor(CardLookup::taskFor(2)).press();
        widgetFor(CardLookup::answerFor(5)).press();
    }

    QImage render() const
    {
        // The pointer over a blank cell, so that no button shows its hover look.
        const QWidget* blank = find("GroupBox73");
        QTest::mouseMove(window_->windowHandle(), blank->mapTo(window_, blank->rect().center()));
        return window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QRect inWindow(const QWidget* w, const QRect& local) const
    {
        return {w->mapTo(window_, local.topLeft()), local.size()};
    }
    QRect inWindow(const QWidget* w) const { return inWindow(w, w->rect()); }

    struct Text {
        std::string what;
        QRect area;  // in window coordinates
    };

    // The texts on the board and in the score column (the help panel hidden).
    std::vector<Text> boardAndScoreTexts() const
    {
        std::vector<Text> texts;
        for (const BoardCell& cell : CardSet::cells())
            if (const TextLabel* label = widgetFor(&cell).label(); label && !label->text().isEmpty())
                texts.push_back({std::string(CardLookup::nameOf(cell)) + " text", inWindow(label)});
        for (const char* name : {Layout::kHelpLabel.name, Layout::kDoneLabel.name,
                                 Layout::kErrorLabel.name})
            texts.push_back({name, inWindow(find(name))});
        for (const char* name : {Layout::kDonePanel.name, Layout::kErrorPanel.name}) {
            const QWidget* panel = find(name);
            texts.push_back({std::string(name) + " digits", inWindow(panel, panel->rect().adjusted(1, 1, -1, -1))});
        }
        // The caption stands in the gap of the frame's top line, 8 pixels in.
        const FrameBox* board = window_->board();
        const QFontMetrics metrics(board->font());
        texts.push_back({"board caption",
                         inWindow(board, QRect(10, 0, metrics.horizontalAdvance(board->caption()),
                                               metrics.height()))});
        for (const char* name : {Layout::kHelpButton.name, Layout::kRepeatButton.name,
                                 Layout::kExitButton.name})
            texts.push_back({std::string(name) + " caption", buttonFace(find(name))});
        return texts;
    }

    std::vector<Text> helpTexts() const
    {
        return {{"Label14 (heading)", inWindow(find(Layout::kHelpHeading.name))},
                {"Label15 (help text)", inWindow(find(Layout::kHelpText.name))},
                {"BitBtn2 caption", buttonFace(find(Layout::kCloseButton.name))}};
    }

    // A button less its outline and bevel: its face and caption.
    QRect buttonFace(const QWidget* button) const
    {
        return inWindow(button, button->rect().adjusted(3, 3, -3, -3));
    }

    static void expectReadable(const QImage& image, const std::vector<Text>& texts)
    {
        for (const Text& text : texts)
            EXPECT_GE(textContrast(image, text.area), kTextContrast)
                << text.what << " against #" << std::hex << (commonestColour(image, text.area) & 0xFFFFFF);
    }

    // The counters' one-pixel borders against the white inside and around them.
    void expectCounterBordersVisible(const QImage& image) const
    {
        for (const char* name : {Layout::kDonePanel.name, Layout::kErrorPanel.name}) {
            const QRect panel = inWindow(find(name));
            const QRgb inside = commonestColour(image, panel.adjusted(2, 2, -2, -2));
            for (const QPoint p : {panel.topLeft(), panel.bottomRight(),
                                   QPoint(panel.left(), panel.center().y()),
                                   QPoint(panel.center().x(), panel.top())})
                EXPECT_GE(contrast(image.pixel(p), inside), kTextContrast)
                    << name << " border at " << p.x() << "," << p.y();
        }
    }

    // The colours the desktop's face and text take in the window, read from what it shows: a
    // task cell's fill away from its text, and the ink of a task's text and of the buttons'
    // captions (the pixel that stands out most).
    void expectShownColours(const QImage& image, const PaletteCase& c) const
    {
        const QRgb face = c.shownFace == kStartColour
                              ? startPalette().color(QPalette::Button).rgb() & 0xFFFFFF
                              : c.shownFace;
        const QRgb text = c.shownText == kStartColour
                              ? startPalette().color(QPalette::WindowText).rgb() & 0xFFFFFF
                              : c.shownText;
        const BoardCellWidget& task = widgetFor(CardLookup::taskFor(1));
        EXPECT_EQ(image.pixel(task.mapTo(window_, QPoint(10, 85))) & 0xFFFFFF, face)
            << "a task cell's fill";
        EXPECT_EQ(ink(image, inWindow(task.label())), text) << "a task's text";
        // The style shades the buttons' faces; their captions are in the text colour.
        for (const char* name : {Layout::kHelpButton.name, Layout::kRepeatButton.name,
                                 Layout::kExitButton.name})
            EXPECT_EQ(ink(image, buttonFace(find(name))), text) << name << "'s caption";
    }

    // The pixel of the rectangle that stands out most from its commonest colour.
    static QRgb ink(const QImage& image, const QRect& area)
    {
        const QRgb background = commonestColour(image, area);
        QRgb ink = background;
        double best = 1;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (const double found = contrast(image.pixel(x, y), background); found > best) {
                    best = found;
                    ink = image.pixel(x, y);
                }
        return ink & 0xFFFFFF;
    }

    void expectEverythingReadable()
    {
        miss();
        const QImage board = render();
        expectReadable(board, boardAndScoreTexts());
        expectCounterBordersVisible(board);
        window_->scoreColumn()->helpButton()->click();
        expectReadable(render(), helpTexts());
    }

    OpenDrill opened_;
    MainWindow* window_ = nullptr;
};

TEST_P(ReadableTextsTest, EveryTextReadsOnWhatLiesBehindIt)
{
    open(paletteOf(GetParam()));
    expectShownColours(render(), GetParam());
    expectEverythingReadable();
}

// The desktop's palette changes while the program runs: the window follows, showing the colours
// the new palette gives and what a window opened under it shows, and is itself again once the
// palette is back.
TEST_P(ReadableTextsTest, FollowsAPaletteChangeWhileItRuns)
{
    open(startPalette());
    const QImage before = render();
    QApplication::setPalette(paletteOf(GetParam()));
    QApplication::processEvents();
    const QImage changed = render();
    expectShownColours(changed, GetParam());
    expectReadable(changed, boardAndScoreTexts());
    QApplication::setPalette(startPalette());
    QApplication::processEvents();
    EXPECT_EQ(render(), before) << "the window did not return to its first look";

    opened_ = {};
    window_ = nullptr;
    open(paletteOf(GetParam()));
    EXPECT_EQ(render(), changed) << "the window differs from one opened under the palette";
}

INSTANTIATE_TEST_SUITE_P(Palettes, ReadableTextsTest, ::testing::ValuesIn(kPalettes), CaseName{});

}  // namespace
