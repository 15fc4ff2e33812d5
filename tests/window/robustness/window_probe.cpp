#include "window_probe.h"

#include "card_lookup.h"
#include "layout/window_layout.h"

#include "controls/utf8.h"

namespace {

template <typename W>
W* Named(MainWindow& window, std::string_view name)
{
    return window.findChild<W*>(FromUtf8(name));
}

}  // namespace

WindowProbe::WindowProbe(const Drill& d, MainWindow& w)
    : drill(&d),
      window(&w),
      donePanel(Named<CounterPanel>(w, Layout::kDonePanel.name)),
      errorPanel(Named<CounterPanel>(w, Layout::kErrorPanel.name)),
      helpPanel(Named<HelpPanel>(w, Layout::kHelpPanel.name)),
      helpButton(Named<QPushButton>(w, Layout::kHelpButton.name)),
      repeatButton(Named<QPushButton>(w, Layout::kRepeatButton.name)),
      exitButton(Named<QPushButton>(w, Layout::kExitButton.name)),
      closeButton(Named<QPushButton>(w, Layout::kCloseButton.name))
{
    const auto all = CardSet::Cells();
    for (std::size_t i = 0; i < all.size(); ++i)
        cells[i] = Named<BoardCellWidget>(w, CardLookup::NameOf(all[i]));
}

std::string WindowProbe::Missing() const
{
    std::string missing;
    const auto note = [&](bool found, std::string_view name) {
        if (!found)
            missing += std::string(missing.empty() ? "" : ", ") + std::string(name);
    };
    note(!window.isNull(), Layout::kWindowName);
    const auto all = CardSet::Cells();
    for (std::size_t i = 0; i < all.size(); ++i) {
        note(!cells[i].isNull(), CardLookup::NameOf(all[i]));
        if (!cells[i].isNull() && all[i].role != CellRole::Blank)
            note(cells[i]->label() != nullptr, CardLookup::LabelNameOf(all[i]));
    }
    note(!donePanel.isNull(), Layout::kDonePanel.name);
    note(!errorPanel.isNull(), Layout::kErrorPanel.name);
    note(!helpPanel.isNull(), Layout::kHelpPanel.name);
    note(!helpButton.isNull(), Layout::kHelpButton.name);
    note(!repeatButton.isNull(), Layout::kRepeatButton.name);
    note(!exitButton.isNull(), Layout::kExitButton.name);
    note(!closeButton.isNull(), Layout::kCloseButton.name);
    return missing;
}

BoardCellWidget* WindowProbe::Cell(const BoardCell& cell) const
{
    return cells[static_cast<std::size_t>(&cell - CardSet::Cells().data())];
}

QWidget* WindowProbe::ClickControlAt(QPoint windowPos) const
{
    QWidget* under = window->childAt(windowPos);
    return CellOfControl(under) != nullptr ? under : nullptr;
}

const BoardCell* WindowProbe::CellOfControl(const QWidget* control) const
{
    if (control == nullptr)
        return nullptr;
    for (const auto& cell : cells) {
        if (cell.isNull() || cell->cell().role == CellRole::Blank)
            continue;
        if (control == cell.data() || control == cell->label())
            return &cell->cell();
    }
    return nullptr;
}

QRect WindowProbe::InWindow(const QWidget* widget) const
{
    return {widget->mapTo(window.data(), QPoint(0, 0)), widget->size()};
}
