#include "workbench.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <utility>

#include "app/message_boxes.h"
#include "app/workbench/wheel_needs_focus.h"
#include "app/workbench/window_place.h"
#include "settings/language.h"

namespace rx57::app {

namespace {

QString WorkbenchProvisionalMark() { return Workbench::tr("podle zadaných hodnot, zatím nevypočteno"); }

// In the order of the language box.
constexpr settings::Language kWorkbenchLanguages[] = {settings::Language::Czech, settings::Language::English};

int WorkbenchLanguageIndex(settings::Language language)
{
    return int(std::find(std::begin(kWorkbenchLanguages), std::end(kWorkbenchLanguages), language)
               - std::begin(kWorkbenchLanguages));
}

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
    : QWidget(parent, Qt::Window), boxes_(boxes)
{
    if (memoryPath)
        memory_ = std::make_unique<WorkbenchMemory>(boxes, this, std::move(*memoryPath));
    setWindowTitle(tr("Průběh filtru – RX57"));
    tabs = new QTabWidget;
    responseTab = AddTab(new ResponseTab(boxes, memory_.get()), tr("Průběh"));
    // Its sheet gains the page of the filter as built while "Měření" compares
    // a measurement with the design it shows. "Průběh"'s is of the main
    // window's design, which "Měření" does not compare with.
    designTab = AddTab(new DesignTab(boxes, memory_.get(),
                                     [this]() -> std::optional<sheet::MeasuredPage> {
                                         if (!measuredTab->FollowsOfferedDesign())
                                             return std::nullopt;
                                         return measuredTab->SheetPage();
                                     }),
                       tr("Návrh"));
    responseTab->OnDesignAsked([this](const WorkingValues& values, int crystals, double c0Pf, double q) {
        designTab->DesignForCrystal(values, crystals, c0Pf, q);
        tabs->setCurrentWidget(designTab);
    });
    // Its own batch, not the main window's design: it is told nothing of it.
    batchTab = new BatchTab(boxes, memory_.get(), std::move(batchPath));
    tabs->addTab(batchTab, tr("Krystaly"));
    // Told nothing of the main window's design either: it offers the one
    // "Návrh" would save, until the user opens a design of their own.
    measuredTab = new MeasuredTab(boxes, memory_.get(), [this] { return designTab->SimulatedCircuit(); });
    tabs->addTab(measuredTab, tr("Měření"));
    // Told of a new design after the tabs it reads it from.
    toleranceTab = AddTab(new ToleranceTab(ToleranceSources(*responseTab, *designTab, *batchTab), memory_.get()),
                          tr("Tolerance"));
    // Beside the tabs' names, where it takes no height from the plots.
    lbProvisional = new QLabel(WorkbenchProvisionalMark());
    lbProvisional->setStyleSheet(QStringLiteral("QLabel { background: #fff3c4; color: #5a4500; padding: 2px 6px; }"));
    lbProvisional->hide();
    tabs->setCornerWidget(NewLanguageChoice(), Qt::TopRightCorner);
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
    setWindowTitle(provisional ? tr("Průběh filtru – %1 – RX57").arg(WorkbenchProvisionalMark())
                               : tr("Průběh filtru – RX57"));
}

// Beside the mark, in the corner of the tabs: no height taken from the plots.
QWidget* Workbench::NewLanguageChoice()
{
    cbLanguage = new QComboBox;
    cbLanguage->addItems({QString::fromUtf8("Čeština"), QString::fromUtf8("English")});
    const std::optional<settings::Language> stored = memory_ ? memory_->StoredLanguage() : std::nullopt;
    cbLanguage->setCurrentIndex(WorkbenchLanguageIndex(stored.value_or(settings::SpokenLanguage())));
    connect(cbLanguage, &QComboBox::currentIndexChanged, this, [this](int index) { LanguageChosen(index); });
    auto* caption = new QLabel(QString::fromUtf8("Jazyk / Language:"));
    caption->setBuddy(cbLanguage);
    auto* corner = new QWidget;
    auto* row = new QHBoxLayout(corner);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(lbProvisional);
    row->addWidget(caption);
    row->addWidget(cbLanguage);
    return corner;
}

// Stored at once rather than with the next burst of changes: the program
// reads it only at its next start, which may well come first.
void Workbench::LanguageChosen(int index)
{
    if (index < 0 || index >= int(std::size(kWorkbenchLanguages)) || !memory_)
        return;
    const settings::Language chosen = kWorkbenchLanguages[index];
    if (memory_->StoreLanguage(chosen) && chosen != settings::SpokenLanguage())
        boxes_.ShowNotice(this, tr("Jazyk se změní při příštím spuštění programu."));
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
