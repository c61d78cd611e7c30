// The main window as the GUI tests drive it: a settings folder of its own,
// message boxes that record, and the window each case makes. A Qt Test
// class takes it as a second base and calls InitCase() from its init() and
// CleanupCase() from its cleanup(), so that a case that fails half-way
// leaves no window and no settings file to the next.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <memory>
#include <utility>

#include "app/frm_filtr.h"
#include "app/workbench_view.h"
#include "recording_boxes.h"
#include "settings_folder.h"

namespace rx57::app {

class MainWindowFixture {
protected:
    // The window's default field texts: fs, 20p, 30p, B, load difference.
    static inline const QStringList kDefaultFields{QStringLiteral("4432.19"), QStringLiteral("4433.33"),
                                                   QStringLiteral("4433.00"), QStringLiteral("2.4"),
                                                   QStringLiteral("10")};

    void InitCase()
    {
        QVERIFY(settings_.IsValid());
        settings_.Clear();
        boxes_.Clear();
    }

    void CleanupCase()
    {
        form_.reset();
        settings_.Clear();
    }

    // A new main window, shown; "Průběh filtru" opens what `workbench` makes.
    TfrmFiltr& ShowForm(WorkbenchViewFactory workbench = {})
    {
        form_ = std::make_unique<TfrmFiltr>(boxes_, std::move(workbench));
        form_->show();
        return *form_;
    }

    // Texts in the window's order: fs, 20p, 30p, B, load difference.
    void SetFields(const QStringList& texts) const
    {
        qsizetype i = 0;
        for (QLineEdit* field : {form_->edfs, form_->edfs1, form_->edfs2, form_->edB, form_->edRozC})
            field->setText(texts[i++]);
    }

    void ClickCalculate() const { QTest::mouseClick(form_->btnVypocet, Qt::LeftButton); }

    // Declared before the window, which reports to the boxes and reads the
    // folder until it is gone.
    SettingsFolder settings_;
    RecordingBoxes boxes_;
    std::unique_ptr<TfrmFiltr> form_;
};

}  // namespace rx57::app
