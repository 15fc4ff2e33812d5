#include "card_lookup.h"
#include "case_name.h"
#include "controls/frame_box.h"
#include "controls/text_label.h"
#include "desktop/appearance/colours.h"
#include "layout/window_layout.h"
#include "window_fixture.h"

#include <QCursor>
#include <QFontInfo>
#include <QPainter>
#include <QPointingDevice>

#include <cstdlib>
#include <iterator>

namespace {

using BoardTest = WindowTest;

TEST_F(BoardTest, FrameCellsAndTextsStandWhereTheCardSetPutsThem)
{
    auto* frame = find<FrameBox>(Layout::kBoardFrame.name);
    EXPECT_EQ(frame->geometry(), QRect(8, 28, 832, 540));
    EXPECT_EQ(frame->caption(), QStringLiteral("Деление десятичной дроби на дробь"));
    // Times New Roman, or where it is not installed its metric twin, asked for by name.
    EXPECT_TRUE(frame->font().family() == QStringLiteral("Times New Roman") ||
                frame->font().family() == QStringLiteral("Liberation Serif") ||
                frame->font().family() == QStringLiteral("Tinos"))
        << frame->font().family().toStdString();
    EXPECT_EQ(frame->font().pixelSize(), 19);
    EXPECT_TRUE(frame->font().italic());

    for (const BoardCell& cell : CardSet::cells()) {
        SCOPED_TRACE(std::string(CardLookup::nameOf(cell)));
        auto* w = find<BoardCellWidget>(std::string(CardLookup::nameOf(cell)).c_str());
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget(), frame);
        EXPECT_EQ(w->geometry(),
                  QRect(8 + 164 * cell.column, 24 + 102 * cell.row, 160, 100));
        EXPECT_EQ(w->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(gameColourOf(w), CardLookup::startColourOf(cell));
        if (cell.role == CellRole::Blank) {
            EXPECT_EQ(w->label(), nullptr);
            EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
            continue;
        }
        auto* label = find<TextLabel>(std::string(CardLookup::labelNameOf(cell)).c_str());
        ASSERT_EQ(label, w->label());
        EXPECT_EQ(label->text(), QString::fromUtf8(cell.caption.data(),
                                                   static_cast<qsizetype>(cell.caption.size())));
        EXPECT_TRUE(label->font().family() == QStringLiteral("Arial") ||
                    label->font().family() == QStringLiteral("Liberation Sans") ||
                    label->font().family() == QStringLiteral("Arimo"))
            << label->font().family().toStdString();
        EXPECT_EQ(label->font().pixelSize(), 19);
        // Upright, as asked for and as the face found.
        EXPECT_FALSE(label->font().italic());
        EXPECT_EQ(QFontInfo(label->font()).style(), QFont::StyleNormal);
        EXPECT_EQ(w->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    }

    // Where each text stands in its cell, from the layout: all at top 39, 22 high.
    struct TextPlace {
        const char* label;
        const char* cell;
        int left;
        int width;
    };
    const TextPlace places[] = {
        {"Label32", "GroupBox58", 45, 69},  {"Label35", "GroupBox61", 25, 102},
        {"Label36", "GroupBox62", 40, 80},  {"Label33", "GroupBox59", 40, 80},
        {"Label37", "GroupBox63", 34, 91},  {"Label34", "GroupBox60", 17, 124},
        {"Label40", "GroupBox77", 60, 27},  {"Label38", "GroupBox75", 65, 27},
        {"Label39", "GroupBox76", 75, 11},  {"Label42", "GroupBox79", 70, 22},
        {"Label41", "GroupBox78", 60, 38},  {"Label43", "GroupBox80", 60, 38},
    };
    // Every cell's text is in the table.
    int cellTexts = 0;
    for (const BoardCell& cell : CardSet::cells())
        if (cell.role != CellRole::Blank)
            ++cellTexts;
    EXPECT_EQ(cellTexts, std::ssize(places));
    for (const TextPlace& place : places) {
        SCOPED_TRACE(place.label);
        auto* label = find<TextLabel>(place.label);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->parentWidget()->objectName(), place.cell);
        EXPECT_EQ(label->pos(), QPoint(place.left, 39));
        EXPECT_EQ(label->height(), 22);
        // Arial at 19 pixels (Liberation Sans) gives the original widths.
        EXPECT_NEAR(label->width(), place.width, 1);
    }
}

// The dark pixels (text) of an image: their count and bounding box.
struct Ink {
    int pixels = 0;
    QRect box;
};

Ink inkOf(const QImage& image, const QRect& area)
{
    Ink ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y).lightness() < 128) {
                ++ink.pixels;
                ink.box |= QRect(x, y, 1, 1);
            }
    return ink;
}

// The text as a label draws it, on a background of the given colour.
QImage drawnText(const QString& text, const QFont& font, QSize size, const QColor& background)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(colourOf(ColourRole::Text));
    painter.drawText(0, QFontMetrics(font).ascent(), text);
    return image;
}

// How many pixels of two images of one size differ clearly.
int pixelsApart(const QImage& a, const QImage& b)
{
    int apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            apart += std::abs(a.pixelColor(x, y).lightness() - b.pixelColor(x, y).lightness()) > 64;
    return apart;
}

TEST_F(BoardTest, CellTextsAreDrawnUpright)
{
    const QImage image = render();
    for (const BoardCell& cell : CardSet::cells()) {
        if (cell.role == CellRole::Blank)
            continue;
        SCOPED_TRACE(std::string(CardLookup::nameOf(cell)));
        const TextLabel* label = widgetFor(cell)->label();
        const QRect where(label->mapTo(window_, QPoint()), label->size());
        const QImage shown = image.copy(where);
        // The label's own font, drawn once upright and once italic.
        QFont upright = label->font();
        upright.setItalic(false);
        QFont italic = label->font();
        italic.setItalic(true);
        const QColor fill = colourOf(CardLookup::startColourOf(cell));
        const int fromUpright =
            pixelsApart(shown, drawnText(label->text(), upright, where.size(), fill));
        const int fromItalic =
            pixelsApart(shown, drawnText(label->text(), italic, where.size(), fill));
        const int ink = inkOf(shown, shown.rect()).pixels;
        ASSERT_GT(ink, 10);
        EXPECT_LE(fromUpright, ink / 20) << "italic differs by " << fromItalic;
        EXPECT_GT(fromItalic, ink / 5);
    }
}

TEST_F(BoardTest, CaptionStandsInTheBreakOfTheFramesTopLine)
{
    const QImage image = render();
    auto* frame = find<FrameBox>(Layout::kBoardFrame.name);
    const QPoint origin = frame->pos();
    const auto at = [&](int x, int y) { return image.pixelColor(origin + QPoint(x, y)); };
    const QColor white(Qt::white);

    // The line runs through the middle of the caption's height: that of a line of text in
    // Times New Roman 19 px italic, from the frame's top.
    QFont captionFont(frame->font().family());
    captionFont.setPixelSize(19);
    captionFont.setItalic(true);
    const int captionHeight = QFontMetrics(captionFont).height();
    // Left of the caption, the one row of the top line.
    int lineY = -1;
    for (int y = 0; y < captionHeight; ++y)
        if (at(3, y) != white) {
            EXPECT_EQ(lineY, -1) << "a second row of line at y " << y;
            lineY = y;
        }
    ASSERT_NE(lineY, -1) << "no top line left of the caption";
    EXPECT_NEAR(lineY, captionHeight / 2.0, 1.0);

    // The line reaches 8 pixels in from the frame's left edge and breaks there.
    for (int x = 0; x < 8; ++x)
        EXPECT_NE(at(x, lineY), white) << "x " << x;
    EXPECT_EQ(at(8, lineY), white);

    // The caption's ink starts just inside the break and lies on the line's height.
    const Ink ink =
        inkOf(image, QRect(origin + QPoint(8, 0), QSize(frame->width() - 16, captionHeight)));
    ASSERT_GT(ink.pixels, 100);
    const QRect box = ink.box.translated(-origin);
    EXPECT_GE(box.left(), 8);
    EXPECT_LE(box.left(), 8 + 4);
    EXPECT_LE(box.top(), lineY);
    EXPECT_GE(box.bottom(), lineY);
    EXPECT_LT(box.right(), frame->width() / 2);  // the caption is shorter than half the frame

    // Between the break and the ink, and from the ink to where the line resumes, no line; from
    // there it runs unbroken to the right edge.
    for (int x = 8; x < box.left(); ++x)
        EXPECT_EQ(at(x, lineY), white) << "x " << x;
    int resume = box.right() + 1;
    while (resume < frame->width() && at(resume, lineY) == white)
        ++resume;
    EXPECT_GT(resume, box.right() + 1) << "the line touches the caption";
    EXPECT_LE(resume, box.right() + 8);
    for (int x = resume; x < frame->width(); ++x)
        EXPECT_NE(at(x, lineY), white) << "x " << x;
}

TEST_F(BoardTest, CellsPaintTheirWholeAreaInTheirColourWithAnOutline)
{
    const QImage image = render();
    for (const BoardCell& cell : CardSet::cells()) {
        SCOPED_TRACE(std::string(CardLookup::nameOf(cell)));
        const QRect r = widgetFor(cell)->geometry().translated(8, 28);
        const QColor fill = colourOf(CardLookup::startColourOf(cell));
        // Corners inside the outline, and above where a classic frame line would run.
        for (QPoint p : {r.topLeft() + QPoint(2, 2), r.topRight() + QPoint(-2, 2),
                         r.bottomLeft() + QPoint(2, -2), r.bottomRight() + QPoint(-2, -2)})
            EXPECT_EQ(image.pixelColor(p), fill) << p.x() << "," << p.y();
        // A visible outline on each edge, different from the fill.
        for (QPoint p : {QPoint(r.center().x(), r.top()), QPoint(r.center().x(), r.bottom()),
                         QPoint(r.left(), r.center().y()), QPoint(r.right(), r.center().y())})
            EXPECT_NE(image.pixelColor(p), fill) << p.x() << "," << p.y();
    }
}

// Where a press and its release land, and whether that makes a click on answer 1.
struct PressRelease {
    const char* name;
    const char* press;    // "empty", "text": answer 1's; "other": answer 2's empty part
    const char* release;  // the same, or "outside" the window
    Qt::MouseButton button;
    int expectedMisses;
};

const PressRelease kPressRelease[] = {
    {"on the empty part", "empty", "empty", Qt::LeftButton, 1},
    {"on the text", "text", "text", Qt::LeftButton, 1},
    {"empty part released over its own text", "empty", "text", Qt::LeftButton, 1},
    {"text released over the empty part", "text", "empty", Qt::LeftButton, 0},
    {"one cell released over another", "empty", "other", Qt::LeftButton, 0},
    {"text released over another cell", "text", "other", Qt::LeftButton, 0},
    {"released outside the window", "empty", "outside", Qt::LeftButton, 0},
    {"right button", "empty", "empty", Qt::RightButton, 0},
    {"middle button", "text", "text", Qt::MiddleButton, 0},
};

void PrintTo(const PressRelease& c, std::ostream* os) { *os << c.name; }

class PressReleaseTest : public WindowTest,
                         public ::testing::WithParamInterface<PressRelease> {
protected:
    QPoint where(const char* place)
    {
        const std::string p = place;
        if (p == "empty")
            return emptyPart(answer(1));
        if (p == "text")
            return textOf(answer(1));
        if (p == "other")
            return emptyPart(answer(2));
        return {window_->width() + 40, window_->height() + 40};
    }
};

TEST_P(PressReleaseTest, ClickCountsOnlyWhenPressAndReleaseMeetOnOneControl)
{
    const PressRelease& c = GetParam();
    press(where(c.press), c.button);
    release(where(c.release), c.button);
    // Nothing was chosen, so a click on an answer is a miss.
    EXPECT_EQ(drill_->game().errorCount(), c.expectedMisses);
    EXPECT_EQ(gameColourOf(answer(1)),
              c.expectedMisses ? ColourRole::Wrong : ColourRole::AnswerFace);
    EXPECT_EQ(gameColourOf(answer(2)), ColourRole::AnswerFace);
}

INSTANTIATE_TEST_SUITE_P(Mouse, PressReleaseTest, ::testing::ValuesIn(kPressRelease), CaseName());

TEST_F(BoardTest, DoubleClickOnAnAnswerCountsOnce)
{
    QTest::mouseDClick(handle_, Qt::LeftButton, Qt::NoModifier, emptyPart(answer(3)));
    EXPECT_EQ(errorText(), "1");
    QTest::mouseDClick(handle_, Qt::LeftButton, Qt::NoModifier, textOf(answer(3)));
    EXPECT_EQ(errorText(), "2");

    click(textOf(task(3)));
    QTest::mouseDClick(handle_, Qt::LeftButton, Qt::NoModifier, emptyPart(answer(3)));
    EXPECT_EQ(doneText(), "1");
    EXPECT_EQ(errorText(), "2");
}

// What Qt 6.8 makes of two quick taps on two cells: the second tap's press comes to the cell it
// lands on as a double click, as though the first had landed there too. A double click whose
// first press came to another cell is a press of this one; its own double click acts once.
TEST_F(BoardTest, DoubleClickWhoseFirstPressWasOnAnotherCellIsAPress)
{
    const auto send = [&](BoardCellWidget* cell, QEvent::Type type, quint64 time) {
        const QPointF local = emptyPart(cell) - cell->mapTo(window_, QPoint());
        QMouseEvent event(type, local, local, cell->mapToGlobal(local), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier, QPointingDevice::primaryPointingDevice());
        event.setTimestamp(time);
        QApplication::sendEvent(cell, &event);
    };
    const auto tap = [&](BoardCellWidget* cell, quint64 time, QEvent::Type press) {
        send(cell, press, time);
        send(cell, QEvent::MouseButtonRelease, time + 80);
    };
    for (const bool pressToo : {false, true}) {
        SCOPED_TRACE(pressToo ? "a press, then the double click" : "the double click alone");
        const quint64 start = pressToo ? 10000 : 1000;
        drill_->restart();
        tap(answer(2), start, QEvent::MouseButtonPress);
        const auto secondPress = [&](BoardCellWidget* cell, quint64 time) {
            if (pressToo)
                send(cell, QEvent::MouseButtonPress, time);
            tap(cell, time, QEvent::MouseButtonDblClick);
        };
        secondPress(task(3), start + 200);
        tap(answer(3), start + 1000, QEvent::MouseButtonPress);
        EXPECT_EQ(doneText(), "1");
        EXPECT_EQ(errorText(), "1");
        // A double click on one cell acts once.
        tap(answer(2), start + 3000, QEvent::MouseButtonPress);
        secondPress(answer(2), start + 3200);
        EXPECT_EQ(errorText(), "2");
    }
}

TEST_F(BoardTest, TypicalEventEndToEnd)
{
    // Choose "0,36 : 0,9" by its text: nothing changes on screen.
    const QImage before = render();
    click(centre(find("Label33")));
    EXPECT_EQ(chosenTag(), 4);
    EXPECT_EQ(render(), before);

    // Its answer "0,4".
    click(emptyPart(find<BoardCellWidget>("GroupBox77")));
    auto* task = find<BoardCellWidget>("GroupBox59");
    auto* answer = find<BoardCellWidget>("GroupBox77");
    EXPECT_EQ(gameColourOf(task), ColourRole::AnswerFace);
    EXPECT_EQ(gameColourOf(answer), ColourRole::TaskFace);
    EXPECT_EQ(task->label()->text(), QString());
    EXPECT_EQ(answer->label()->text(), QString());
    EXPECT_EQ(doneText(), "1");
    EXPECT_EQ(errorText(), "0");

    // Drawn as such: the whole cell, where the text was included, in its new colour.
    const QImage after = render();
    for (auto* cell : {task, answer}) {
        const QColor fill = colourOf(gameColourOf(cell));
        const QRect where = cell->label()->geometry().translated(cell->mapTo(window_, QPoint()));
        for (int x = where.left(); x <= where.left() + 80; x += 4)
            EXPECT_EQ(after.pixelColor(x, where.center().y()), fill);
    }

    // The wrong answer "8" instead turns red and counts an error.
    click(textOf(find<BoardCellWidget>("GroupBox76")));
    EXPECT_EQ(gameColourOf(find<BoardCellWidget>("GroupBox76")), ColourRole::Wrong);
    EXPECT_EQ(render().pixelColor(centre(find("GroupBox76")) + QPoint(0, 30)), QColor(255, 0, 0));
    EXPECT_EQ(errorText(), "1");
}

// Each text stands where the card set puts it, as wide as it reads, and ends inside its cell.
TEST_F(BoardTest, EveryTextStandsAtItsPlaceInsideItsCell)
{
    for (const BoardCell& cell : CardSet::cells()) {
        if (cell.role == CellRole::Blank)
            continue;
        SCOPED_TRACE(std::string(CardLookup::nameOf(cell)));
        const TextLabel* label = widgetFor(cell)->label();
        const QRect where = label->geometry();
        EXPECT_EQ(where.topLeft(), QPoint(CardLookup::labelLeftOf(cell), Layout::kCellLabelTop));
        EXPECT_EQ(where.width(), label->fontMetrics().horizontalAdvance(label->text()));
        EXPECT_GT(where.width(), 0);
        EXPECT_LT(where.right(), Layout::kCellWidth);
    }
}

TEST_F(BoardTest, MatchThroughTheTextOrTheEmptyPartIsTheSame)
{
    click(emptyPart(task(6)));
    click(textOf(answer(6)));
    EXPECT_EQ(doneText(), "1");
    EXPECT_EQ(answer(6)->label()->text(), QString());
    // Where the text used to be, the cell itself now takes the click.
    click(at(answer(6), QPoint(CardLookup::labelLeftOf(*CardLookup::answerFor(6)) + 5, 50)));
    EXPECT_EQ(doneText(), "2");
    click(at(task(5), QPoint(CardLookup::labelLeftOf(*CardLookup::taskFor(5)) + 5, 50)));
    click(emptyPart(answer(5)));
    EXPECT_EQ(doneText(), "3");
    EXPECT_EQ(errorText(), "0");
}

TEST_F(BoardTest, BlankCellsGapsAndTheFrameDoNothing)
{
    click(textOf(task(2)));
    const QImage before = render();
    for (const BoardCell& cell : CardSet::cells())
        if (cell.role == CellRole::Blank)
            click(centre(widgetFor(cell)));
    const QPoint frame = find(Layout::kBoardFrame.name)->pos();
    click(frame + QPoint(170, 60));  // the gap between columns 0 and 1
    click(frame + QPoint(60, 125));  // the gap between rows 0 and 1
    click(frame + QPoint(4, 300));   // the frame's own margin
    click(frame + QPoint(300, 8));   // its caption
    QTest::mouseDClick(handle_, Qt::LeftButton, Qt::NoModifier, centre(find("GroupBox68")));
    EXPECT_EQ(render(), before);
    EXPECT_EQ(chosenTag(), 2);
    click(emptyPart(answer(2)));
    EXPECT_EQ(doneText(), "1");
}

TEST_F(BoardTest, AllSixPairsSwapTheStaircasesAndRepeatBringsThemBack)
{
    const QImage fresh = render();
    for (PairTag tag = 1; tag <= CardSet::kPairs; ++tag) {
        click(textOf(task(tag)));
        click(textOf(answer(tag)));
    }
    EXPECT_EQ(doneText(), "6");
    for (PairTag tag = 1; tag <= CardSet::kPairs; ++tag) {
        EXPECT_EQ(gameColourOf(task(tag)), ColourRole::AnswerFace);
        EXPECT_EQ(gameColourOf(answer(tag)), ColourRole::TaskFace);
    }
    click(emptyPart(answer(1)));  // the last chosen task is 6: a miss on an emptied cell
    EXPECT_EQ(gameColourOf(answer(1)), ColourRole::Wrong);
    EXPECT_EQ(answer(1)->label()->text(), QString());

    click(find(Layout::kRepeatButton.name));
    EXPECT_EQ(doneText(), "0");
    EXPECT_EQ(errorText(), "0");
    EXPECT_EQ(chosenTag(), 0);
    // The focus moved to "Повторить"; put it back where the fresh window had it.
    find(Layout::kHelpButton.name)->setFocus();
    EXPECT_EQ(render(), fresh);
}

}  // namespace
