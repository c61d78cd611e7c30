#include "workbench.h"

#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <utility>

#include "app/workbench/wheel_needs_focus.h"
#include "app/workbench/window_place.h"

namespace rx57::app {

namespace {

const QString kTitle = QStringLiteral("Průběh filtru – RX57");
const QString kProvisionalMark = QStringLiteral("podle zadaných hodnot, zatím nevypočteno");

}  // namespace

template <class Tab>
Tab* Workbench::AddTab(Tab* tab, const QString& title)
{
    tabs->addTab(tab, title);
    tabs_.push_back(tab);
    return tab;
}

Workbench::Workbench(MessageBoxes& boxes, QWidget* parent, std::optional<std::filesystem::path> memoryPath,
                     std::optional<std::filesystem::path> batchPath)
    : QWidget(parent, Qt::Window)
{
    if (memoryPath)
        memory_ = std::make_unique<WorkbenchMemory>(boxes, this, std::move(*memoryPath));
    setWindowTitle(kTitle);
    tabs = new QTabWidget;
    responseTab = AddTab(new ResponseTab(boxes, memory_.get()), QStringLiteral("Průběh"));
    // Its sheet gains the page of the filter as built while "Měření" compares
    // a measurement with the design it shows. "Průběh"'s is of the main
    // window's design, which "Měření" does not compare with.
    designTab = AddTab(new DesignTab(boxes, memory_.get(),
                                     [this]() -> std::optional<sheet::MeasuredPage> {
                                         if (!measuredTab->FollowsOfferedDesign())
                                             return std::nullopt;
                                         return measuredTab->SheetPage();
                                     }),
                       QStringLiteral("Návrh"));
    responseTab->OnDesignAsked([this](const WorkingValues& values, int crystals, double c0Pf, double q) {
        designTab->DesignForCrystal(values, crystals, c0Pf, q);
        tabs->setCurrentWidget(designTab);
    });
    // Its own batch, not the main window's design: it is told nothing of it.
    batchTab = new BatchTab(boxes, memory_.get(), std::move(batchPath));
    tabs->addTab(batchTab, QStringLiteral("Krystaly"));
    // Told nothing of the main window's design either: it offers the one
    // "Návrh" would save, until the user opens a design of their own.
    measuredTab = new MeasuredTab(boxes, memory_.get(), [this] { return designTab->SimulatedCircuit(); });
    tabs->addTab(measuredTab, QStringLiteral("Měření"));
    // Told of a new design after the tabs it reads it from.
    toleranceTab = AddTab(new ToleranceTab(ToleranceSources(*responseTab, *designTab, *batchTab), memory_.get()),
                          QStringLiteral("Tolerance"));
    // Beside the tabs' names, where it takes no height from the plots.
    lbProvisional = new QLabel(kProvisionalMark);
    lbProvisional->setStyleSheet(QStringLiteral("QLabel { background: #fff3c4; color: #5a4500; padding: 2px 6px; }"));
    lbProvisional->hide();
    tabs->setCornerWidget(lbProvisional, Qt::TopRightCorner);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(tabs);
    LetWheelPassUnfocusedBoxes(*this);
    Place();
}

// QWidget would delete the tabs only after memory_, which their boxes report to.
Workbench::~Workbench()
{
    if (isVisible())
        RememberPlace();
    delete tabs;
    tabs_.clear();
}

void Workbench::Place()
{
    const std::optional<QRect> stored = memory_ ? memory_->Geometry() : std::nullopt;
    QScreen* screen = stored ? QGuiApplication::screenAt(stored->center()) : nullptr;
    if (!screen)
        screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        resize(kPreferredSize);
        return;
    }
    const WindowPlace place =
        PlaceWindow(stored, kPreferredSize, minimumSizeHint(), kFrameAllowance, screen->availableGeometry());
    resize(place.size);
    move(place.frameTopLeft);
}

void Workbench::RememberPlace()
{
    if (memory_)
        memory_->SetGeometry(QRect(pos(), size()));
}

// Closing the window hides it; the place is kept then, not on every move.
void Workbench::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        RememberPlace();
    QWidget::hideEvent(event);
}

void Workbench::MarkProvisional(bool provisional)
{
    lbProvisional->setVisible(provisional);
    setWindowTitle(provisional ? QStringLiteral("Průběh filtru – %1 – RX57").arg(kProvisionalMark) : kTitle);
}

bool Workbench::ShowsProvisionalDesign() const { return !lbProvisional->isHidden(); }

void Workbench::ShowDesign(const DesignValues& design, const WorkingValues& values)
{
    MarkProvisional(false);
    for (WorkbenchTab* tab : tabs_)
        tab->ShowDesign(design, values);
}

void Workbench::ShowProvisionalDesign(const DesignValues& design, const WorkingValues& values)
{
    MarkProvisional(true);
    for (WorkbenchTab* tab : tabs_)
        tab->ShowDesign(design, values);
}

void Workbench::ShowNoDesign()
{
    MarkProvisional(false);
    for (WorkbenchTab* tab : tabs_)
        tab->ShowNoDesign();
}

}  // namespace rx57::app
