#include "workbench_memory.h"

#include <QComboBox>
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
    return QStringLiteral("Nastavení pracovního stolu nelze uložit do souboru %1: %2.")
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
