#include "response_window.h"

#include <QTabWidget>
#include <QVBoxLayout>
#include <utility>

namespace rx57::app {

template <class Tab>
Tab* ResponseWindow::AddTab(Tab* tab, const QString& title)
{
    tabs->addTab(tab, title);
    tabs_.push_back(tab);
    return tab;
}

ResponseWindow::ResponseWindow(MessageBoxes& boxes, QWidget* parent, std::optional<std::filesystem::path> memoryPath)
    : QWidget(parent, Qt::Window)
{
    if (memoryPath)
        memory_ = std::make_unique<WorkbenchMemory>(boxes, this, std::move(*memoryPath));
    setWindowTitle(QStringLiteral("Průběh filtru – RX57"));
    resize(1200, 800);
    tabs = new QTabWidget;
    responseTab = AddTab(new ResponseTab(boxes, memory_.get()), QStringLiteral("Průběh"));
    designTab = AddTab(new DesignTab(boxes, memory_.get()), QStringLiteral("Návrh"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
}

// QWidget would delete the tabs only after memory_, which their boxes report to.
ResponseWindow::~ResponseWindow()
{
    delete tabs;
    tabs_.clear();
}

void ResponseWindow::ShowDesign(const DesignValues& design, const WorkingValues& values)
{
    for (WorkbenchTab* tab : tabs_)
        tab->ShowDesign(design, values);
}

}  // namespace rx57::app
