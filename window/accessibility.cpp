#include "accessibility.h"

#include "board_cell.h"
#include "board_frame.h"
#include "counter_panel.h"
#include "frame_box.h"
#include "main_window.h"
#include "picture.h"
#include "text_label.h"
#include "wrapped_text.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <limits>

namespace {

// True when nothing of the widget can be seen because it, or a frame it lies in, has no area
// left: the help panel is hidden by setting its width to 0, which hides the texts in it too.
bool ClippedAway(const QWidget* widget)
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
        if (ClippedAway(widget()))
            state.invisible = true;
        return state;
    }

protected:
    // An explicit accessible name set on the widget wins over the one the interface derives.
    QString NameOr(const QString& derived) const
    {
        const QString explicitName = widget()->accessibleName();
        return explicitName.isEmpty() ? derived : explicitName;
    }
};

// A task or answer cell is a button named by its text; a blank cell is a nameless static cell.
// The cell's text control is part of the button, not a child of its own: a screen reader would
// otherwise read every caption twice, and pointing at the text finds the cell.
class CellAccessible : public ProgramWidgetAccessible {
public:
    explicit CellAccessible(BoardCellWidget* cell)
        : ProgramWidgetAccessible(cell, IsPlayable(*cell) ? QAccessible::Button
                                                          : QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (!IsPlayable(*cell()))
            return {};
        switch (t) {
        case QAccessible::Name: {
            // A match empties the cell; its name still has to say something.
            const QString caption = cell()->label()->text();
            return NameOr(caption.isEmpty() ? QString::fromUtf8(AccessibleText::kSolved)
                                            : caption);
        }
        case QAccessible::Description:
            return cell()->colour() == ColourRole::clRed
                       ? QString::fromUtf8(AccessibleText::kWrong)
                       : QString();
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
        return s;
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QStringList actionNames() const override
    {
        if (!IsPlayable(*cell()))
            return {};
        return {QAccessibleActionInterface::pressAction()};
    }
    void doAction(const QString& actionName) override
    {
        if (actionName == QAccessibleActionInterface::pressAction())
            cell()->press();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    static bool IsPlayable(const BoardCellWidget& cell)
    {
        return cell.cell().role != CellRole::Blank;
    }
    BoardCellWidget* cell() const { return static_cast<BoardCellWidget*>(widget()); }
};

// A counter: named by the label that stands beside it in its box, valued by its count.
class CounterAccessible : public ProgramWidgetAccessible, public QAccessibleValueInterface {
public:
    explicit CounterAccessible(CounterPanel* panel)
        : ProgramWidgetAccessible(panel, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return NameOr(BoxLabel());
        case QAccessible::Value:
            return panel()->text();
        default:
            return ProgramWidgetAccessible::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = ProgramWidgetAccessible::state();
        state.readOnly = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return ProgramWidgetAccessible::interface_cast(t);
    }

    // The game keeps the counts; nothing from outside sets them.
    QVariant currentValue() const override { return panel()->text().toInt(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return std::numeric_limits<std::int32_t>::max(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    CounterPanel* panel() const { return static_cast<CounterPanel*>(widget()); }

    QString BoxLabel() const
    {
        const QWidget* box = panel()->parentWidget();
        if (!box)
            return {};
        const auto labels = box->findChildren<TextLabel*>(Qt::FindDirectChildrenOnly);
        return labels.isEmpty() ? QString() : labels.first()->text();
    }
};

// A widget named by what it shows: a text by its text, a frame by its caption.
template <typename W, QString (W::*shown)() const>
class NamedByTextAccessible : public ProgramWidgetAccessible {
public:
    NamedByTextAccessible(W* widget, QAccessible::Role role)
        : ProgramWidgetAccessible(widget, role)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return NameOr((static_cast<W*>(widget())->*shown)());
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
        return NameOr(paragraphs.join(QLatin1Char('\n')));
    }
};

// Asked by Qt for each class of an object, most derived first, until some factory answers.
QAccessibleInterface* MakeInterface(const QString& className, QObject* object)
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
    if (is(Picture::staticMetaObject))
        return new ProgramWidgetAccessible(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

AccessibleNoticeHandler noticeHandler = nullptr;

void Send(QAccessibleEvent& event)
{
    if (noticeHandler)
        noticeHandler(&event);
    else
        QAccessible::updateAccessibility(&event);
}

// Nothing is built while nobody listens.
bool Listening() { return noticeHandler || QAccessible::isActive(); }

void Notify(QWidget* widget, QAccessible::Event type)
{
    if (!Listening())
        return;
    QAccessibleEvent event(widget, type);
    Send(event);
}

}  // namespace

void InstallAccessibility()
{
    // Qt keeps each factory once, however often it is installed.
    QAccessible::installFactory(MakeInterface);
}

void WatchAccessibility(MainWindow& window)
{
    // Owned by the window: the connections end with it.
    auto* watcher = new QObject(&window);
    for (const BoardCell& cell : CardSet::Cells()) {
        BoardCellWidget* widget = &window.board()->widgetFor(cell);
        QObject::connect(widget, &BoardCellWidget::captionChanged, watcher,
                [widget] { Notify(widget, QAccessible::NameChanged); });
        // Red is the one colour that a screen reader is told of (as the cell's description).
        QObject::connect(widget, &BoardCellWidget::colourChanged, watcher,
                [widget](ColourRole previous) {
                    if ((previous == ColourRole::clRed) != (widget->colour() == ColourRole::clRed))
                        Notify(widget, QAccessible::DescriptionChanged);
                });
    }
    for (CounterPanel* panel : window.findChildren<CounterPanel*>()) {
        QObject::connect(panel, &CounterPanel::textChanged, watcher, [panel](const QString& text) {
            if (!Listening())
                return;
            QAccessibleValueChangeEvent event(panel, text.toInt());
            Send(event);
        });
    }
}

AccessibleNoticeHandler SetAccessibleNoticeHandler(AccessibleNoticeHandler handler)
{
    const AccessibleNoticeHandler previous = noticeHandler;
    noticeHandler = handler;
    return previous;
}
