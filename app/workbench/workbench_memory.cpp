#include "workbench_memory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QSpinBox>
#include <QtGlobal>
#include <optional>
#include <string>
#include <utility>

#include "app/message_boxes.h"

namespace rx57::app {

namespace {

QString FailureText(const settings::WorkbenchWriteFailure& failure)
{
    return QCoreApplication::translate("WorkbenchMemory",
                                       "Nastavení pracovního stolu nelze uložit do souboru %1: %2.")
        .arg(QFile::decodeName(failure.path.c_str()), settings::WriteCauseText(failure.cause, failure.path));
}

}  // namespace

WorkbenchMemory::WorkbenchMemory(MessageBoxes& boxes, QWidget* window, std::filesystem::path path)
    : boxes_(boxes), window_(window), settings_(std::move(path))
{
    timer_.setSingleShot(true);
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Store(); });
}

WorkbenchMemory::~WorkbenchMemory()
{
    if (!timer_.isActive())
        return;
    timer_.stop();
    // The window is going away, often with the program: a modal box now
    // would run an event loop inside a half-destroyed window.
    if (const auto failure = settings_.Write(); failure && !failureShown_)
        qWarning("%s", qUtf8Printable(FailureText(*failure)));
}

void WorkbenchMemory::Bind(QDoubleSpinBox* box, std::string_view key)
{
    if (const std::optional<double> stored = settings_.Number(key))
        box->setValue(*stored);
    QObject::connect(box, &QDoubleSpinBox::valueChanged, box, [this, key = std::string(key)](double value) {
        Changed(settings_.SetNumber(key, value));
    });
}

void WorkbenchMemory::Bind(QSpinBox* box, std::string_view key)
{
    if (const std::optional<int> stored = settings_.WholeNumber(key))
        box->setValue(*stored);
    QObject::connect(box, &QSpinBox::valueChanged, box, [this, key = std::string(key)](int value) {
        Changed(settings_.SetWholeNumber(key, value));
    });
}

void WorkbenchMemory::Bind(QComboBox* box, std::string_view key)
{
    if (const std::optional<int> stored = settings_.WholeNumber(key); stored && *stored >= 0 && *stored < box->count())
        box->setCurrentIndex(*stored);
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [this, key = std::string(key)](int index) {
        if (index >= 0)
            Changed(settings_.SetWholeNumber(key, index));
    });
}

void WorkbenchMemory::Bind(QCheckBox* box, std::string_view key)
{
    if (const std::optional<int> stored = settings_.WholeNumber(key); stored && (*stored == 0 || *stored == 1))
        box->setChecked(*stored == 1);
    QObject::connect(box, &QCheckBox::toggled, box, [this, key = std::string(key)](bool checked) {
        Changed(settings_.SetWholeNumber(key, checked ? 1 : 0));
    });
}

namespace {

constexpr std::string_view kFolderKey = "folder";
constexpr std::string_view kGeometryKeys[] = {"window.left", "window.top", "window.width", "window.height"};
// Far beyond any desktop, and small enough that no sum of them overflows.
constexpr int kFarthest = 1'000'000;

}  // namespace

QString WorkbenchMemory::Folder() const
{
    const std::optional<std::string> stored = settings_.String(kFolderKey);
    if (!stored)
        return {};
    const QString folder = QFile::decodeName(QByteArray::fromStdString(*stored));
    // A folder removed or renamed since would open the dialog nowhere.
    return QDir(folder).exists() ? folder : QString();
}

void WorkbenchMemory::SetFolder(const QString& folder)
{
    Changed(settings_.SetString(kFolderKey, QFile::encodeName(QDir::cleanPath(folder)).toStdString()));
}

std::optional<QRect> WorkbenchMemory::Geometry() const
{
    int values[std::size(kGeometryKeys)];
    for (std::size_t i = 0; i < std::size(kGeometryKeys); ++i) {
        const std::optional<int> stored = settings_.WholeNumber(kGeometryKeys[i]);
        const int least = i < 2 ? -kFarthest : 1;
        if (!stored || *stored < least || *stored > kFarthest)
            return std::nullopt;
        values[i] = *stored;
    }
    return QRect(values[0], values[1], values[2], values[3]);
}

void WorkbenchMemory::SetGeometry(const QRect& geometry)
{
    const int values[] = {geometry.x(), geometry.y(), geometry.width(), geometry.height()};
    bool differs = false;
    for (std::size_t i = 0; i < std::size(kGeometryKeys); ++i)
        differs = settings_.SetWholeNumber(kGeometryKeys[i], values[i]) || differs;
    Changed(differs);
}

std::optional<settings::Language> WorkbenchMemory::StoredLanguage() const
{
    return settings::StoredLanguage(settings_);
}

bool WorkbenchMemory::StoreLanguage(settings::Language language)
{
    settings_.SetString(settings::kLanguageKey, settings::LanguageCode(language));
    const std::optional<settings::WorkbenchWriteFailure> failure = settings_.Write();
    if (failure)
        boxes_.ShowError(window_, FailureText(*failure));
    return !failure;
}

void WorkbenchMemory::Changed(bool differs)
{
    if (differs)
        timer_.start();
}

void WorkbenchMemory::Store()
{
    const std::optional<settings::WorkbenchWriteFailure> failure = settings_.Write();
    if (!failure || failureShown_)
        return;
    failureShown_ = true;
    boxes_.ShowError(window_, FailureText(*failure));
}

}  // namespace rx57::app
