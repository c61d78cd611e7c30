// The English tests: the test's process switched to English, as
// `rx57 --lang en` does, and the texts a widget tree shows that still read
// Czech. A text with a Czech letter is Czech: English has none of them, and
// hardly a Czech sentence goes without one.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLegendMarker>
#include <QTabWidget>
#include <QValueAxis>
#include <QAbstractAxis>
#include <QWidget>

#include "settings/language.h"
#include "tests/support/english_text.h"

namespace rx57::app::test {

inline void SpeakEnglish()
{
    if (settings::SpokenLanguage() == settings::Language::English)
        return;
    if (!settings::SpeakLanguage(settings::Language::English))
        qFatal("the English translations are not in the resources");
    settings::InstallProgramTexts(*QCoreApplication::instance());
}

inline bool ReadsCzech(const QString& text) { return rx57::test::HasCzechLetter(text.toStdString()); }

// Every text of the tree, visible or not (a hidden warning shows later):
// labels, buttons, group titles, tabs, combo items, headers, tooltips,
// placeholders, window titles and the charts' titles, axes and legends.
inline QStringList CzechTextsShown(const QWidget& root)
{
    QStringList czech;
    const auto check = [&czech](const QWidget* widget, const QString& text) {
        if (ReadsCzech(text))
            czech << QLatin1StringView(widget->metaObject()->className()) + QStringLiteral(" ") + widget->objectName()
                         + QStringLiteral(": ") + text;
    };
    QList<const QWidget*> widgets{&root};
    for (const QWidget* child : root.findChildren<const QWidget*>())
        widgets << child;
    for (const QWidget* widget : widgets) {
        check(widget, widget->toolTip());
        check(widget, widget->windowTitle());
        check(widget, widget->statusTip());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            check(widget, label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            check(widget, button->text());
        if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            check(widget, group->title());
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            check(widget, edit->placeholderText());
        if (const auto* tabs = qobject_cast<const QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                check(widget, tabs->tabText(i) + QStringLiteral(" ") + tabs->tabToolTip(i));
        if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i)
                check(widget, combo->itemText(i) + QStringLiteral(" ")
                                  + combo->itemData(i, Qt::ToolTipRole).toString());
        if (const auto* view = qobject_cast<const QAbstractItemView*>(widget); view && view->model()) {
            const QAbstractItemModel& model = *view->model();
            for (int column = 0; column < model.columnCount(); ++column)
                check(widget, model.headerData(column, Qt::Horizontal).toString() + QStringLiteral(" ")
                                  + model.headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString());
            for (int row = 0; row < model.rowCount(); ++row) {
                check(widget, model.headerData(row, Qt::Vertical).toString());
                for (int column = 0; column < model.columnCount(); ++column) {
                    const QModelIndex index = model.index(row, column);
                    check(widget, index.data().toString() + QStringLiteral(" ")
                                      + index.data(Qt::ToolTipRole).toString());
                }
            }
        }
        if (const auto* chartView = qobject_cast<const QChartView*>(widget); chartView && chartView->chart()) {
            const QChart& chart = *chartView->chart();
            check(widget, chart.title());
            for (const QAbstractAxis* axis : chart.axes())
                check(widget, axis->titleText());
            for (const QLegendMarker* marker : chart.legend()->markers())
                check(widget, marker->label());
        }
    }
    return czech;
}

}  // namespace rx57::app::test
