#include "vna_import_panel.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

#include "app/message_boxes.h"
#include "czech_text.h"
#include "decimal_point.h"
#include "vna_fit_view.h"
#include "workbench_memory.h"

namespace rx57::app {

namespace {

// Names of the files as the user reads them in a box: the name alone, the
// folder is the one they chose.
QString ShownFileName(const QString& path) { return QFileInfo(path).fileName(); }

}  // namespace

VnaImportPanel::VnaImportPanel(MessageBoxes& boxes, WorkbenchMemory* memory,
                               std::function<void(std::vector<batch::MeasuredCrystal>)> add,
                               std::function<std::string()> selectedId, QWidget* parent)
    : QWidget(parent), boxes_(boxes), memory_(memory), add_(std::move(add)), selectedId_(std::move(selectedId))
{
    edFixtureR = NewNumberBox(1, 1000, 1, 0.5, 50, " Ω");
    edFixtureR->setToolTip(tr("Odpor, který přípravek představuje na každé straně krystalu: 50 Ω "
                              "přímo, 12,5 Ω za útlumovým článkem nebo transformátorem 4:1."));
    if (memory)
        memory->Bind(edFixtureR, "batch.vnaFixtureOhm");
    btnImportVna = new QPushButton(tr("Importovat měření VNA…"));
    auto* menu = new QMenu(btnImportVna);
    menu->addAction(tr("Soubory .s2p…"), this, [this] { AskForFiles(); });
    menu->addAction(tr("Celou složku…"), this, [this] { AskForFolder(); });
    btnImportVna->setMenu(menu);
    btnShowFit = new QPushButton(tr("Fit měření…"));
    btnShowFit->setToolTip(tr("Naměřený a proložený průběh vybraného krystalu"));
    btnShowFit->setEnabled(false);
    connect(btnShowFit, &QPushButton::clicked, this, [this] { ShowFit(); });

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(tr("R0 přípravku VNA:"));
    label->setBuddy(edFixtureR);
    layout->addWidget(label, 0, 0);
    layout->addWidget(edFixtureR, 0, 1);
    layout->addWidget(btnImportVna, 1, 0);
    layout->addWidget(btnShowFit, 1, 1);
}

void VnaImportPanel::AskForFiles()
{
    const QStringList paths = QFileDialog::getOpenFileNames(
        this, tr("Importovat měření VNA"), memory_ ? memory_->Folder() : QString(),
        tr("Touchstone (*.s2p *.S2P *.s1p *.S1P);;Všechny soubory (*)"));
    if (paths.isEmpty())
        return;
    if (memory_)
        memory_->SetFolder(QFileInfo(paths.front()).absolutePath());
    ImportFiles(paths);
}

void VnaImportPanel::AskForFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Importovat složku měření VNA"),
                                                             memory_ ? memory_->Folder() : QString());
    if (folder.isEmpty())
        return;
    if (memory_)
        memory_->SetFolder(folder);
    ImportFolder(folder);
}

void VnaImportPanel::ImportFolder(const QString& folder)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral("*.s2p"), QStringLiteral("*.S2P"), QStringLiteral("*.s1p"),
                                             QStringLiteral("*.S1P")},
                                            QDir::Files | QDir::Readable, QDir::Name);
    if (names.isEmpty()) {
        boxes_.ShowError(this, tr("Ve složce %1 není žádný soubor .s2p ani .s1p.").arg(folder));
        return;
    }
    QStringList paths;
    for (const QString& name : names)
        paths << dir.filePath(name);
    ImportFiles(paths);
}

void VnaImportPanel::ImportFiles(const QStringList& paths)
{
    std::vector<batch::MeasuredCrystal> crystals;
    QStringList refused, doubts;
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            refused << tr("%1: nelze otevřít (%2)").arg(ShownFileName(path), file.errorString());
            continue;
        }
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            refused << tr("%1: nelze přečíst (%2)").arg(ShownFileName(path), file.errorString());
            continue;
        }
        const QByteArray name = QFileInfo(path).fileName().toUtf8();
        vna::CrystalImport imported =
            vna::ImportCrystalSweep(std::string_view(name.constData(), std::size_t(name.size())),
                                    std::string_view(bytes.constData(), std::size_t(bytes.size())), edFixtureR->value());
        if (!imported.measurement) {
            refused << ShownFileName(path) + QStringLiteral(": ") + FromUtf8(imported.problem);
            continue;
        }
        for (const vna::CrystalFitWarning warning : imported.measurement->fit.warnings)
            doubts << ShownFileName(path) + QStringLiteral(": ") + FromUtf8(vna::CrystalFitWarningText(warning));
        crystals.push_back(vna::AsBatchCrystal(*imported.measurement));
        // A crystal measured again replaces its earlier fit.
        std::erase_if(measured_, [&](const vna::CrystalMeasurement& m) { return m.id == imported.measurement->id; });
        measured_.push_back(std::move(*imported.measurement));
    }
    btnShowFit->setEnabled(!measured_.empty());
    if (!crystals.empty())
        add_(std::move(crystals));
    QString message;
    if (!refused.isEmpty())
        message += tr("Tyto soubory nebyly načteny:\n%1").arg(refused.join(QLatin1Char('\n')));
    if (!doubts.isEmpty())
        message += (message.isEmpty() ? QString() : QStringLiteral("\n\n")) +
                   tr("Načteno, ale měření je třeba ověřit:\n%1").arg(doubts.join(QLatin1Char('\n')));
    if (!refused.isEmpty())
        boxes_.ShowError(this, message);
    else if (!doubts.isEmpty())
        boxes_.ShowNotice(this, message);
}

void VnaImportPanel::ShowFit()
{
    if (measured_.empty())
        return;
    const std::string selected = selectedId_ ? selectedId_() : std::string();
    const auto at = std::ranges::find(measured_, selected, &vna::CrystalMeasurement::id);
    if (!fitView_)
        fitView_ = new VnaFitView(this);
    fitView_->SetMeasurements(measured_, at == measured_.end() ? 0 : std::size_t(at - measured_.begin()));
    fitView_->show();
    fitView_->raise();
}

}  // namespace rx57::app
