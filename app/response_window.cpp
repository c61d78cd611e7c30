#include "response_window.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace rx57::app {

template <class Tab>
Tab* ResponseWindow::AddTab(Tab* tab, const QString& title)
{
    tabs->addTab(tab, title);
    tabs_.push_back(tab);
    return tab;
}

ResponseWindow::ResponseWindow(MessageBoxes& boxes, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Průběh filtru – RX57"));
    resize(1200, 800);
    tabs = new QTabWidget;
    responseTab = AddTab(new ResponseTab(boxes), QStringLiteral("Průběh"));
    designTab = AddTab(new DesignTab(boxes), QStringLiteral("Návrh"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
}

void ResponseWindow::ShowDesign(const DesignValues& design, const WorkingValues& values)
{
    for (WorkbenchTab* tab : tabs_)
        tab->ShowDesign(design, values);
}

}  // namespace rx57::app
