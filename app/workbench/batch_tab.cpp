#include "batch_tab.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>

#include "app/message_boxes.h"
#include "batch_cells.h"
#include "batch_inputs.h"
#include "batch_table_model.h"
#include "batch_table_view.h"
#include "calc/batch/batch_crystals.h"
#include "calc/batch/batch_csv.h"
#include "calc/batch/batch_summary.h"
#include "calc/circuit/circuit_response.h"
#include "calc/circuit/ladder_csv.h"
#include "comparison_plot.h"
#include "czech_text.h"
#include "warning_label.h"
#include "sheet/ladder_labels.h"
#include "ladder_view.h"
#include "save_dialog.h"
#include "side_column.h"
#include "study_run.h"
#include "undo_keys.h"
#include "vna_import_panel.h"
#include "settings/whole_file.h"
#include "workbench_memory.h"

namespace rx57::app {

namespace {

// `added` after `present`, a crystal whose id is already there in its
// place: the newer reading of the same crystal.
std::vector<batch::MeasuredCrystal> Joined(std::vector<batch::MeasuredCrystal> present,
                                           std::vector<batch::MeasuredCrystal> added)
{
    for (batch::MeasuredCrystal& crystal : added) {
        const auto same = std::ranges::find(present, crystal.id, &batch::MeasuredCrystal::id);
        if (same != present.end())
            *same = std::move(crystal);
        else
            present.push_back(std::move(crystal));
    }
    return present;
}

using batch::MeasuredCrystal;
using Batch = std::vector<MeasuredCrystal>;

// Fine enough that the figures read to a few hertz across the span.
constexpr int kSweepPoints = 4001;

class BatchChange : public QUndoCommand {
public:
    BatchChange(std::function<void(const Batch&)> apply, Batch before, Batch after, const QString& text)
        : QUndoCommand(text), apply_(std::move(apply)), before_(std::move(before)), after_(std::move(after))
    {
    }
    void undo() override { apply_(before_); }
    void redo() override { apply_(after_); }

private:
    std::function<void(const Batch&)> apply_;
    Batch before_, after_;
};

QString FreeId(const Batch& crystals)
{
    for (std::size_t n = crystals.size() + 1;; ++n) {
        const std::string id = "K" + std::to_string(n);
        if (std::ranges::none_of(crystals, [&](const MeasuredCrystal& c) { return c.id == id; }))
            return QString::fromStdString(id);
    }
}

// The main window's own default readings: a row that is valid as it is
// and that the builder overwrites with the first crystal's.
MeasuredCrystal FirstRow()
{
    MeasuredCrystal crystal;
    crystal.fsKhz = 4432.19;
    crystal.f20Khz = 4433.33;
    crystal.f30Khz = 4433.00;
    return crystal;
}

QPushButton* NewButton(const QString& text) { return new QPushButton(text); }

}  // namespace

BatchTab::BatchTab(MessageBoxes& boxes, WorkbenchMemory* memory, std::optional<std::filesystem::path> storePath,
                   QWidget* parent)
    : QWidget(parent), boxes_(boxes), memory_(memory)
{
    undoStack = new QUndoStack(this);
    AddUndoKeys(*this, *undoStack);
    model = new BatchTableModel([this](int row, int column, const QString& text) { return EditCell(row, column, text); },
                                this);
    inputs = new BatchInputs;
    if (memory)
        inputs->Remember(*memory);

    auto* inputBox = new QGroupBox(QCoreApplication::translate("BatchTab", "Filtr z dávky"));
    (new QVBoxLayout(inputBox))->addWidget(inputs);
    auto* resultBox = new QGroupBox(QCoreApplication::translate("BatchTab", "Rozmístění krystalů"));
    (new QVBoxLayout(resultBox))->addWidget(NewResults());
    btnSaveLadder = NewButton(QCoreApplication::translate("BatchTab", "Uložit zapojení…"));
    connect(btnSaveLadder, &QPushButton::clicked, this, [this] {
        SaveThroughDialog(this, boxes_, memory_,
                          {QCoreApplication::translate("BatchTab", "Uložit zapojení"),
                           QCoreApplication::translate("BatchTab", "zapojeni-davka.csv"),
                           QCoreApplication::translate("BatchTab", "Data CSV (*.csv)"),
                           [this](const QString& path) { return SaveLadder(path); }});
    });
    auto* sideContent = new QWidget;
    auto* side = new QVBoxLayout(sideContent);
    side->setContentsMargins(0, 0, 0, 0);
    // In the column that scrolls: beside the schematic and the plot there is
    // no room for a table of its own on a small screen.
    side->addWidget(NewBatchEditor());
    // What to solder comes right under the readings; the inputs change less often.
    side->addWidget(resultBox, 1);
    side->addWidget(inputBox);
    side->addWidget(btnSaveLadder);

    ladderView = new LadderView;
    QScrollArea* schematic = NewSchematicArea(ladderView);
    chartView = new ComparisonPlot;
    chartView->SetNames(QCoreApplication::translate("BatchTab", "sestavený"),
                        QCoreApplication::translate("BatchTab", "ideální"));
    auto* main = new QVBoxLayout;
    main->addWidget(schematic);
    main->addWidget(chartView, 1);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(NewSideColumn(sideContent));
    layout->addLayout(main, 1);

    designTimer_ = new QTimer(this);
    designTimer_->setSingleShot(true);
    designTimer_->setInterval(0);
    connect(designTimer_, &QTimer::timeout, this, [this] { Design(); });
    studyRun_ = new StudyRun([this](study::DesignStudy studied, const study::DesignSource&) { Show(std::move(studied)); },
                             this);
    inputs->OnChanged([this] { designTimer_->start(); });

    if (storePath) {
        store_.emplace(std::move(*storePath));
        model->SetCrystals(store_->Crystals());
        ShowReadingsOutOfOrder(model->Crystals());
        ShowStoreProblem(store_->LoadProblem());
    }
    Design(true);
}

BatchTab::~BatchTab() = default;

QWidget* BatchTab::NewBatchEditor()
{
    table = new BatchTableView({[this] { PasteRows(); }, [this] { DeleteSelectedRows(); }});
    table->setModel(model);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setMinimumWidth(220);
    table->setMinimumHeight(8 * table->verticalHeader()->defaultSectionSize());

    btnAdd = NewButton(QCoreApplication::translate("BatchTab", "Přidat"));
    btnDelete = NewButton(QCoreApplication::translate("BatchTab", "Smazat"));
    btnUndo = NewButton(QCoreApplication::translate("BatchTab", "Zpět"));
    btnRedo = NewButton(QCoreApplication::translate("BatchTab", "Znovu"));
    btnImport = NewButton(QCoreApplication::translate("BatchTab", "Importovat CSV…"));
    btnExport = NewButton(QCoreApplication::translate("BatchTab", "Exportovat CSV…"));
    btnUndo->setToolTip(QStringLiteral("Ctrl+Z"));
    btnUndo->setEnabled(false);
    btnRedo->setEnabled(false);
    connect(btnAdd, &QPushButton::clicked, this, [this] { AddRow(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { DeleteSelectedRows(); });
    connect(btnUndo, &QPushButton::clicked, undoStack, &QUndoStack::undo);
    connect(btnRedo, &QPushButton::clicked, undoStack, &QUndoStack::redo);
    connect(undoStack, &QUndoStack::canUndoChanged, btnUndo, &QPushButton::setEnabled);
    connect(undoStack, &QUndoStack::canRedoChanged, btnRedo, &QPushButton::setEnabled);
    connect(btnImport, &QPushButton::clicked, this, [this] { ImportAsked(); });
    connect(btnExport, &QPushButton::clicked, this, [this] { ExportAsked(); });
    auto* buttons = new QGridLayout;
    buttons->addWidget(btnAdd, 0, 0);
    buttons->addWidget(btnDelete, 0, 1);
    buttons->addWidget(btnUndo, 1, 0);
    buttons->addWidget(btnRedo, 1, 1);
    buttons->addWidget(btnImport, 2, 0);
    buttons->addWidget(btnExport, 2, 1);

    vnaImport = new VnaImportPanel(
        boxes_, memory_, [this](std::vector<MeasuredCrystal> measured) { AddMeasured(std::move(measured)); },
        [this] {
            const int row = table->currentIndex().row();
            const Batch& crystals = model->Crystals();
            return row >= 0 && std::size_t(row) < crystals.size() ? crystals[std::size_t(row)].id : std::string();
        });

    auto* hint = new QLabel(
        QCoreApplication::translate("BatchTab", "Řádky z tabulkového procesoru vložíte do tabulky klávesami Ctrl+V."));
    hint->setWordWrap(true);
    lbStore = NewProblemLabel();
    lbReadings = NewCautionLabel();

    auto* box = new QGroupBox(QCoreApplication::translate("BatchTab", "Naměřené krystaly"));
    auto* column = new QVBoxLayout(box);
    column->addWidget(table, 1);
    column->addLayout(buttons);
    column->addWidget(vnaImport);
    column->addWidget(hint);
    column->addWidget(lbReadings);
    column->addWidget(lbStore);
    return box;
}

QWidget* BatchTab::NewResults()
{
    tbPlacement = new QTableWidget(0, 5);
    tbPlacement->setHorizontalHeaderLabels({QCoreApplication::translate("BatchTab", "Pozice"),
                                            QCoreApplication::translate("BatchTab", "Krystal"),
                                            QStringLiteral("fs [kHz]"), QStringLiteral("Lm [H]"),
                                            QCoreApplication::translate("BatchTab", "Trimr")});
    tbPlacement->verticalHeader()->hide();
    tbPlacement->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tbPlacement->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbPlacement->verticalHeader()->setDefaultSectionSize(tbPlacement->fontMetrics().height() + 6);
    tbPlacement->setMinimumHeight(7 * (tbPlacement->fontMetrics().height() + 6));

    const auto newText = [] {
        auto* label = new QLabel;
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return label;
    };
    lbChosen = newText();
    lbReach = NewProblemLabel();
    tbSets = new QTableWidget(0, 7);
    tbSets->setHorizontalHeaderLabels({QCoreApplication::translate("BatchTab", "Krystaly"),
                                       QCoreApplication::translate("BatchTab", "fs rozpětí"),
                                       QCoreApplication::translate("BatchTab", "Lm rozpětí"),
                                       QCoreApplication::translate("BatchTab", "Šířka -6 dB"),
                                       QCoreApplication::translate("BatchTab", "Zvlnění"),
                                       QCoreApplication::translate("BatchTab", "Útlum"),
                                       QCoreApplication::translate("BatchTab", "Doladění trimry")});
    tbSets->verticalHeader()->hide();
    tbSets->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tbSets->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbSets->setSelectionMode(QAbstractItemView::NoSelection);
    tbSets->setToolTip(QCoreApplication::translate("BatchTab", "Každá sada postavená ze svých krystalů, s vlastními "
                                                               "trimry; první řádek je vybraná sada. Doladění je "
                                                               "největší posun oka trimrem."));
    tbSets->verticalHeader()->setDefaultSectionSize(tbSets->fontMetrics().height() + 6);
    tbSets->setMinimumHeight(5 * (tbSets->fontMetrics().height() + 6));
    auto* figures = new QGridLayout;
    figures->addWidget(new QLabel(QCoreApplication::translate("BatchTab", "sestavený")), 0, 1);
    figures->addWidget(new QLabel(QCoreApplication::translate("BatchTab", "ideální")), 0, 2);
    const struct {
        const char* caption;
        QLabel** labels;
    } rows[] = {{QT_TRANSLATE_NOOP("BatchTab", "Střed pásma:"), lbCentre},
                {QT_TRANSLATE_NOOP("BatchTab", "Šířka pásma -6 dB:"), lbBandwidth6},
                {QT_TRANSLATE_NOOP("BatchTab", "Zvlnění:"), lbRipple},
                {QT_TRANSLATE_NOOP("BatchTab", "Vložný útlum:"), lbLoss}};
    int row = 1;
    for (const auto& figure : rows) {
        figures->addWidget(new QLabel(QCoreApplication::translate("BatchTab", figure.caption)), row, 0);
        for (int which = 0; which < 2; ++which) {
            figure.labels[which] = newText();
            figure.labels[which]->setWordWrap(false);
            figures->addWidget(figure.labels[which], row, which + 1);
        }
        ++row;
    }

    results_ = new QWidget;
    auto* column = new QVBoxLayout(results_);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(tbPlacement, 1);
    column->addWidget(new QLabel(QCoreApplication::translate("BatchTab", "Vybraná sada:")));
    column->addWidget(lbChosen);
    column->addWidget(lbReach);
    QLabel* setsCaption = newText();
    setsCaption->setText(
        QCoreApplication::translate("BatchTab", "Jak sady postaví jejich krystaly (první je vybraná):"));
    column->addWidget(setsCaption);
    column->addWidget(tbSets, 1);
    column->addLayout(figures);

    lbProblem = newText();
    lbProblem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    result_ = new QStackedWidget;
    result_->addWidget(results_);
    result_->addWidget(lbProblem);
    return result_;
}

const Batch& BatchTab::Crystals() const { return model->Crystals(); }

batch::BatchRequest BatchTab::Request() const { return inputs->Request(model->Crystals()); }

bool BatchTab::DesignPending() const { return designTimer_->isActive() || studyRun_->Busy(); }

void BatchTab::Apply(const Batch& crystals)
{
    model->SetCrystals(crystals);
    table->updateGeometry();
    ShowReadingsOutOfOrder(crystals);
    if (store_) {
        const std::optional<settings::WorkbenchWriteFailure> failure = store_->Save(crystals);
        ShowStoreProblem(failure ? std::optional(settings::SaveFailureText(failure->path, failure->cause))
                                 : store_->LoadProblem());
    }
    designTimer_->start();
}

void BatchTab::Change(Batch crystals, const QString& what)
{
    undoStack->push(new BatchChange([this](const Batch& batch) { Apply(batch); }, model->Crystals(),
                                    std::move(crystals), what));
}

void BatchTab::ShowReadingsOutOfOrder(const Batch& crystals)
{
    QStringList rows;
    for (std::size_t row = 0; row < crystals.size(); ++row)
        if (!batch::ReadingsInOrder(crystals[row]))
            rows.append(QCoreApplication::translate("BatchTab", "řádek %1 (%2)")
                            .arg(QString::number(row + 1), FromUtf8(crystals[row].id)));
    lbReadings->setText(rows.isEmpty() ? QString()
                                       : QCoreApplication::translate("BatchTab", "Čtení mimo obvyklé pořadí fs < f30 < "
                                                                                 "f20: %1. Řádky zůstávají v dávce; "
                                                                                 "zkontrolujte je.")
                                             .arg(rows.join(QStringLiteral(", "))));
    lbReadings->setVisible(!rows.isEmpty());
}

// A label, not a box: a failing disk would otherwise answer every keystroke
// with a box, and the table keeps what the user typed all the same.
void BatchTab::ShowStoreProblem(const std::optional<QString>& problem)
{
    lbStore->setText(problem.value_or(QString()));
    lbStore->setVisible(problem.has_value());
}

bool BatchTab::EditCell(int row, int column, const QString& text)
{
    const CellEdit edit = EditBatchCell(model->Crystals(), row, column, text);
    if (!edit.crystal) {
        // The editor is still closing: a modal box now would take its focus
        // and have it commit the refused text a second time.
        QMetaObject::invokeMethod(
            this, [this, refusal = edit.refusal] { boxes_.ShowError(this, refusal); }, Qt::QueuedConnection);
        return false;
    }
    Batch crystals = model->Crystals();
    crystals[std::size_t(row)] = *edit.crystal;
    Change(std::move(crystals), QCoreApplication::translate("BatchTab", "úprava"));
    return true;
}

void BatchTab::AddRow()
{
    Batch crystals = model->Crystals();
    MeasuredCrystal added = crystals.empty() ? FirstRow() : crystals.back();
    added.id = FreeId(crystals).toStdString();
    crystals.push_back(std::move(added));
    Change(std::move(crystals), QCoreApplication::translate("BatchTab", "přidání"));
    table->setCurrentIndex(model->index(model->rowCount() - 1, 0));
}

void BatchTab::DeleteSelectedRows()
{
    const std::vector<int> rows = table->SelectedRows();
    if (rows.empty())
        return;
    Batch crystals;
    for (std::size_t row = 0; row < model->Crystals().size(); ++row)
        if (!std::ranges::binary_search(rows, int(row)))
            crystals.push_back(model->Crystals()[row]);
    Change(std::move(crystals), QCoreApplication::translate("BatchTab", "smazání"));
}

void BatchTab::PasteRows()
{
    const QString text = QGuiApplication::clipboard()->text();
    if (text.trimmed().isEmpty())
        return;
    PastedRows pasted = ReadPastedRows(text, model->Crystals());
    if (pasted.crystals.empty()) {
        boxes_.ShowError(this, pasted.refusal);
        return;
    }
    Batch crystals = model->Crystals();
    crystals.insert(crystals.end(), pasted.crystals.begin(), pasted.crystals.end());
    Change(std::move(crystals), QCoreApplication::translate("BatchTab", "vložení"));
}

void BatchTab::ImportFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        boxes_.ShowError(this, QCoreApplication::translate("BatchTab", "Soubor %1 nelze otevřít: %2")
                                   .arg(path, file.errorString()));
        return;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        boxes_.ShowError(this, QCoreApplication::translate("BatchTab", "Soubor %1 nelze přečíst: %2")
                                   .arg(path, file.errorString()));
        return;
    }
    batch::BatchCsvResult read = batch::ReadBatchCsv(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (read.error) {
        boxes_.ShowError(this, QCoreApplication::translate("BatchTab", "Dávku krystalů ze souboru %1 nelze načíst, nic "
                                                                       "nebylo změněno. %2")
                                   .arg(path, FromUtf8(batch::BatchCsvErrorText(*read.error))));
        return;
    }
    Batch crystals = std::move(read.crystals);
    if (!model->Crystals().empty()) {
        // Adding first, so that Enter keeps what the table holds; the path
        // goes in with the counts at once, as a "%1" in it is no marker.
        const int choice = boxes_.Ask(
            this,
            QCoreApplication::translate("BatchTab", "Soubor %1 má %2 krystalů, dávka v tabulce %3. Přidat je do dávky "
                                                    "(krystal se stejným id nahradí ten v dávce), nebo jimi dávku "
                                                    "nahradit?")
                .arg(path, QString::number(crystals.size()), QString::number(model->Crystals().size())),
            {QCoreApplication::translate("BatchTab", "Přidat do dávky"),
             QCoreApplication::translate("BatchTab", "Nahradit dávku"),
             QCoreApplication::translate("BatchTab", "Zrušit")});
        if (choice == 2)
            return;
        if (choice == 0)
            crystals = Joined(model->Crystals(), std::move(crystals));
    }
    Change(std::move(crystals), QCoreApplication::translate("BatchTab", "import"));
}

void BatchTab::AddMeasured(std::vector<MeasuredCrystal> measured)
{
    Change(Joined(model->Crystals(), std::move(measured)),
           QCoreApplication::translate("BatchTab", "import měření VNA"));
}

std::optional<QString> BatchTab::ExportFile(const QString& path) const
{
    return settings::WriteWholeFile(path, batch::WriteBatchCsv(model->Crystals()));
}

std::optional<QString> BatchTab::SaveLadder(const QString& path) const
{
    if (!study_.HasDesign())
        return QCoreApplication::translate("BatchTab", "Soubor %1 nelze uložit: není navržen žádný filtr.").arg(path);
    return settings::WriteWholeFile(path, circuit::LadderCsv(study_.used));
}

void BatchTab::ImportAsked()
{
    const QString path = QFileDialog::getOpenFileName(this, QCoreApplication::translate("BatchTab", "Importovat CSV"),
                                                      memory_ ? memory_->Folder() : QString(),
                                                      QCoreApplication::translate("BatchTab", "Data CSV (*.csv);;Všechny "
                                                                                              "soubory (*)"));
    if (path.isEmpty())
        return;
    ImportFile(path);
    if (memory_)
        memory_->SetFolder(QFileInfo(path).absolutePath());
}

void BatchTab::ExportAsked()
{
    SaveThroughDialog(this, boxes_, memory_,
                      {QCoreApplication::translate("BatchTab", "Exportovat CSV"),
                       QCoreApplication::translate("BatchTab", "krystaly.csv"),
                       QCoreApplication::translate("BatchTab", "Data CSV (*.csv)"),
                       [this](const QString& path) { return ExportFile(path); }});
}

void BatchTab::Design(bool now)
{
    ++designs_;
    if (model->Crystals().empty()) {
        studyRun_->Cancel();
        study::DesignStudy none;
        none.problem = study::StudyProblem::NotFromBatch;
        none.message = QCoreApplication::translate("BatchTab", "Dávka je prázdná: vložte do tabulky naměřené krystaly "
                                                               "(Ctrl+V) nebo je importujte ze souboru CSV.")
                           .toStdString();
        Show(std::move(none));
        return;
    }
    study::StudyOptions options;
    options.points = kSweepPoints;
    // Choosing among many crystals can take longer than a frame.
    if (now)
        Show(study::Study(Request(), options));
    else
        studyRun_->Start(Request(), options);
}

void BatchTab::Show(study::DesignStudy studied)
{
    study_ = std::move(studied);
    if (study_.HasDesign())
        ShowDesign();
    else
        ShowProblem(FromUtf8(study_.message));
}

void BatchTab::ShowDesign()
{
    const batch::BatchDesign& design = *study_.batch.design;
    const std::vector<batch::PlacementRow> rows = batch::PlacementRows(design);
    tbPlacement->setRowCount(int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row) {
        const batch::PlacementRow& placed = rows[std::size_t(row)];
        int column = 0;
        for (const std::string* text : {&placed.position, &placed.id, &placed.fsKhz, &placed.lmH, &placed.trim})
            tbPlacement->setItem(row, column++, new QTableWidgetItem(FromUtf8(*text)));
    }
    lbChosen->setText(FromUtf8(batch::SetText(design, 0)));
    const std::string reach = batch::ReachText(design);
    lbReach->setText(FromUtf8(reach));
    lbReach->setVisible(!reach.empty());
    const std::vector<batch::SetRow> sets = batch::SetRows(design);
    tbSets->setRowCount(int(sets.size()));
    for (int row = 0; row < int(sets.size()); ++row) {
        const batch::SetRow& set = sets[std::size_t(row)];
        int column = 0;
        for (const std::string* text : {&set.ids, &set.fsSpread, &set.lmSpread, &set.bandwidth6, &set.ripple,
                                        &set.loss, &set.largestPull}) {
            auto* item = new QTableWidgetItem(FromUtf8(*text));
            if (row == 0) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            tbSets->setItem(row, column++, item);
        }
    }

    // Each crystal by its place in the ladder, with the id of the one that
    // goes there; the trims carry their values.
    std::vector<pictures::LabelledElement> labels = sheet::LadderLabels(study_.used, {});
    std::size_t mesh = 0;
    for (std::size_t e = 0; e < labels.size(); ++e)
        if (labels[e].kind == circuit::ElementKind::Crystal) {
            labels[e].name = QStringLiteral("X_%1").arg(mesh + 1);
            labels[e].value = FromUtf8(study_.used.elements[e].name);
            ++mesh;
        }
    ladderView->Show(std::move(labels));

    chartView->Show(study_.S21Curve(), study_.comparison, study_.loOffsetHz, study_.hiOffsetHz);
    const response::Figures* figures[] = {&study_.figures, &study_.comparisonFigures};
    for (int which = 0; which < 2; ++which) {
        const response::Figures& shown = *figures[which];
        lbCentre[which]->setText(Kilohertz(shown.centreOffsetHz ? std::optional(study_.fsHz + *shown.centreOffsetHz)
                                                                : std::nullopt));
        lbBandwidth6[which]->setText(Kilohertz(shown.bandwidth6Hz));
        lbRipple[which]->setText(Decibels(shown.rippleDb));
        lbLoss[which]->setText(Decibels(shown.insertionLossDb));
    }
    result_->setCurrentWidget(results_);
    btnSaveLadder->setEnabled(true);
}

void BatchTab::ShowProblem(const QString& problem)
{
    lbProblem->setText(problem);
    result_->setCurrentWidget(lbProblem);
    tbPlacement->setRowCount(0);
    lbChosen->clear();
    lbReach->clear();
    lbReach->hide();
    tbSets->setRowCount(0);
    ladderView->Clear();
    chartView->Clear();
    btnSaveLadder->setEnabled(false);
}

}  // namespace rx57::app
