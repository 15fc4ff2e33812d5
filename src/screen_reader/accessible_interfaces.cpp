#include "screen_reader/accessible_interfaces.h"

#include "controls/board_cell_widget.h"
#include "controls/counter_panel.h"
#include "controls/frame_box.h"
#include "controls/picture.h"
#include "controls/push_button.h"
#include "controls/score_column.h"
#include "controls/text_label.h"
#include "controls/wrapped_text.h"
#include "main_window/drill.h"
#include "main_window/main_window.h"
#include "screen_reader/accessible_drills.h"
#include "screen_reader/press_echo_guard.h"
#include "screen_reader/spoken_words.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStringList>

namespace {

// The game that a control of a drill's window shows; nullptr for a control outside one.
const MatchingGame* gameOf(const QWidget* widget)
{
    const AccessibleDrill* access = AccessibleDrills::of(widget);
    return access != nullptr ? &access->drill->game() : nullptr;
}

// True when nothing of the widget can be seen because it, or a frame it lies in, has no area
// left: the help panel is hidden by setting its width to 0, which hides the texts in it too.
bool clippedAway(const QWidget* widget)
{
    QRect area = widget->rect();
    for (const QWidget* w = widget; !area.isEmpty(); w = w->parentWidget()) {
        if (w->isWindow() || !w->parentWidget())
            return false;
        area.translate(w->pos());
        area &= w->parentWidget()->rect();
    }
    return true;
}

// The common base: Qt's widget interface, reporting clipped-away widgets as invisible.
class ProgramWidgetAccessible : public QAccessibleWidget {
public:
    ProgramWidgetAccessible(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (clippedAway(widget()))
            state.invisible = true;
        return state;
    }

protected:
    // An explicit accessible name set on the widget wins over the one the interface derives.
    QString nameOr(const QString& derived) const
    {
        const QString explicitName = widget()->accessibleName();
        return explicitName.isEmpty() ? derived : explicitName;
    }
};

// A task or answer cell is a button named by its text; a blank cell is a plain cell named "пусто"
// (as a cell, Orca reads its description, the place, too; as a static text it would not). The
// cell's text control is part of the cell, not a child of its own: a screen reader would otherwise
// read every caption twice, and pointing at the text finds the cell.
class CellAccessible : public ProgramWidgetAccessible {
public:
    explicit CellAccessible(BoardCellWidget* cell)
        : ProgramWidgetAccessible(cell, isPlayable(*cell) ? QAccessible::Button
                                                          : QAccessible::Cell)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            // What the game holds of the cell, the one record of the board.
            const MatchingGame* game = gameOf(cell());
            return nameOr(game != nullptr ? cellName(*game, cell()->cell()) : QString());
        }
        case QAccessible::Description:
            // Where the cell is, for a pupil who moves about the board by keyboard.
            return cellPlace(cell()->cell());
        default:
            return ProgramWidgetAccessible::text(t);
        }
    }

    // Under the shown help panel a cell can be neither seen nor pressed.
    QAccessible::State state() const override
    {
        QAccessible::State s = ProgramWidgetAccessible::state();
        if (cell()->isCovered())
            s.invisible = true;
        // The chosen task, until its pair is matched: selected, as its mark shows it.
        const MatchingGame* game = gameOf(cell());
        if (game != nullptr && cell()->cell().role == CellRole::Task) {
            s.selectable = true;
            s.selected = game->chosenTask() == &cell()->cell() && !game->isSolved(cell()->cell());
        }
        return s;
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QStringList actionNames() const override
    {
        if (!isPlayable(*cell()))
            return {};
        return {QAccessibleActionInterface::pressAction()};
    }
    void doAction(const QString& actionName) override
    {
        if (actionName != QAccessibleActionInterface::pressAction())
            return;
        // Through the window's guard: a screen reader may press a cell that it has just clicked
        // with the mouse.
        if (const AccessibleDrill* access = AccessibleDrills::of(cell()))
            access->guard->pressByAction(*cell());
        else
            cell()->press();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    static bool isPlayable(const BoardCellWidget& cell)
    {
        return cell.cell().role != CellRole::Blank;
    }
    BoardCellWidget* cell() const { return static_cast<BoardCellWidget*>(widget()); }
};

// A counter: named by the label that stands beside it in its box and by the game's count, as
// "выполнено: 2", which is what every screen reader reads of a static text. It offers no value to
// set or step: the game keeps the counts.
class CounterAccessible : public ProgramWidgetAccessible {
public:
    explicit CounterAccessible(CounterPanel* panel)
        : ProgramWidgetAccessible(panel, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return nameOr(counted());
        return ProgramWidgetAccessible::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = ProgramWidgetAccessible::state();
        state.readOnly = true;
        return state;
    }

private:
    CounterPanel* panel() const { return static_cast<CounterPanel*>(widget()); }

    QString counted() const
    {
        const AccessibleDrill* access = AccessibleDrills::of(panel());
        if (access == nullptr)
            return {};
        const MatchingGame& game = access->drill->game();
        if (panel() == access->window->scoreColumn()->donePanel())
            return doneCounted(game.doneCount());
        if (panel() == access->window->scoreColumn()->errorPanel())
            return errorCounted(game.errorCount());
        return {};
    }
};

// A push button, named by its caption and pressed through its action as by a click. Qt's own
// interface for buttons would report the hidden "закрыть" (in the help panel at width 0) as
// showing.
class ButtonAccessible : public ProgramWidgetAccessible {
public:
    explicit ButtonAccessible(QPushButton* button)
        : ProgramWidgetAccessible(button, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return nameOr(QString(button()->text()).remove(QLatin1Char('&')));
        return ProgramWidgetAccessible::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = ProgramWidgetAccessible::state();
        state.pressed = button()->isDown();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{QAccessibleActionInterface::pressAction()} +
               ProgramWidgetAccessible::actionNames();
    }
    void doAction(const QString& actionName) override
    {
        if (actionName == QAccessibleActionInterface::pressAction())
            button()->click();
        else
            ProgramWidgetAccessible::doAction(actionName);
    }

private:
    QPushButton* button() const { return static_cast<QPushButton*>(widget()); }
};

// A widget named by what it shows: a text by its text, a frame by its caption.
template <typename W, QString (W::*Shown)() const>
class NamedByTextAccessible : public ProgramWidgetAccessible {
public:
    NamedByTextAccessible(W* widget, QAccessible::Role role)
        : ProgramWidgetAccessible(widget, role)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return nameOr((static_cast<W*>(widget())->*Shown)());
        return ProgramWidgetAccessible::text(t);
    }
};

// The help text is written with indented paragraphs; a screen reader gets each paragraph once,
// without the indent, one to a line.
class WrappedTextAccessible : public ProgramWidgetAccessible {
public:
    explicit WrappedTextAccessible(WrappedText* text)
        : ProgramWidgetAccessible(text, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return ProgramWidgetAccessible::text(t);
        QStringList paragraphs =
            static_cast<WrappedText*>(widget())->text().split(QLatin1String("\r\n"));
        for (QString& paragraph : paragraphs)
            paragraph = paragraph.trimmed();
        return nameOr(paragraphs.join(QLatin1Char('\n')));
    }
};

// Asked by Qt for each class of an object, most derived first, until some factory answers.
QAccessibleInterface* makeInterface(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    const auto is = [&className](const QMetaObject& type) {
        return className == QLatin1String(type.className());
    };
    // To Qt a plain widget, which it would present as a client area: it is the program's one
    // window, named by its title.
    if (is(MainWindow::staticMetaObject))
        return new ProgramWidgetAccessible(static_cast<QWidget*>(object), QAccessible::Window);
    if (is(BoardCellWidget::staticMetaObject))
        return new CellAccessible(static_cast<BoardCellWidget*>(object));
    if (is(CounterPanel::staticMetaObject))
        return new CounterAccessible(static_cast<CounterPanel*>(object));
    if (is(TextLabel::staticMetaObject))
        return new NamedByTextAccessible<TextLabel, &TextLabel::text>(
            static_cast<TextLabel*>(object), QAccessible::StaticText);
    if (is(WrappedText::staticMetaObject))
        return new WrappedTextAccessible(static_cast<WrappedText*>(object));
    // The board, the score column and the help panel are frames too.
    if (is(FrameBox::staticMetaObject))
        return new NamedByTextAccessible<FrameBox, &FrameBox::caption>(
            static_cast<FrameBox*>(object), QAccessible::Grouping);
    if (is(PushButton::staticMetaObject))
        return new ButtonAccessible(static_cast<QPushButton*>(object));
    if (is(Picture::staticMetaObject))
        return new ProgramWidgetAccessible(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

}  // namespace

void installAccessibility()
{
    // Qt keeps each factory once, however often it is installed.
    QAccessible::installFactory(makeInterface);
}
