// The real window fed with hostile settings files and enormous field texts:
// it must start, calculate, store through its button, and keep every byte
// of the file that is not one of its six key lines.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <random>

#include "app/frm_filtr.h"
#include "gui_test_main.h"
#include "main_window_fixture.h"

using rx57::app::TfrmFiltr;

namespace {

// Fixed seed: the same bytes on every run, so a failure can be repeated.
QByteArray RandomBytes(qsizetype count, unsigned seed)
{
    std::mt19937 engine(seed);
    QByteArray bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(engine() & 0xFF);
    return bytes;
}

// The ending RX57 gives the lines it adds: CRLF when the file's first LF
// follows a CR.
QByteArray AddedLineEnding(const QByteArray& file)
{
    const qsizetype lf = file.indexOf('\n');
    return lf > 0 && file[lf - 1] == '\r' ? QByteArray("\r\n") : QByteArray("\n");
}

// What a store of the six default texts makes of a file without a DATA
// section: the old bytes, then the section.
QByteArray WithDataAppended(const QByteArray& old)
{
    const QByteArray eol = AddedLineEnding(old);
    QByteArray stored = old;
    if (!old.isEmpty() && !old.endsWith('\n'))
        stored += eol;
    for (const char* line : {"[DATA]", "1=4432.19", "2=4433.33", "3=4433.00", "4=2.4", "5=10", "6=4"})
        stored += line + eol;
    return stored;
}

const QByteArray kMegabyteOfZeros(1 << 20, '0');
const QByteArray kMegabyteOfNines(1 << 20, '9');
const QByteArray kMegabyteOfLetters(1 << 20, 'x');

}  // namespace

class BadInputTest : public QObject, private rx57::app::MainWindowFixture {
    Q_OBJECT

private:
    QStringList ReportLines() const { return form_->meRest->toPlainText().split(QLatin1Char('\n')); }

private slots:
    void init() { InitCase(); }
    void cleanup() { CleanupCase(); }

    void hostileSettingsFile_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");

        const QByteArray binary = RandomBytes(300'000, 57);
        QTest::newRow("random bytes") << binary << WithDataAppended(binary);

        const QByteArray nuls(100'000, '\0');
        QTest::newRow("only NUL bytes") << nuls << WithDataAppended(nuls);

        const QByteArray head = RandomBytes(15'000'000, 58);
        const QByteArray tail = RandomBytes(15'000'000, 59);
        // Key 5 is missing: the store adds it after the section's last key.
        const QByteArray oldData = "\n[DATA]\n1=4432.19\n2=4433.33\n3=4433.00\n4=2.4\n6=8\n[Next]\n";
        const QByteArray newData = "\n[DATA]\n1=4432.19\n2=4433.33\n3=4433.00\n4=2.4\n6=8\n5=10\n[Next]\n";
        QTest::newRow("30 MB around its DATA section") << head + oldData + tail << head + newData + tail;

        const QByteArray digits(5000, '7');
        QTest::newRow("key 6 of thousands of digits")
            << "; kept\n[DATA]\n6=" + digits + "\n[Tail]\nz=1"
            << QByteArray("; kept\n[DATA]\n6=3\n1=4432.19\n2=4433.33\n3=4433.00\n4=2.4\n5=10\n[Tail]\nz=1");
    }

    void hostileSettingsFile()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QVERIFY(settings_.Write(before));
        ShowForm();
        ClickCalculate();
        QVERIFY2(boxes_.errors.isEmpty(), qPrintable(boxes_.errors.join(u'|')));
        QVERIFY(ReportLines().size() >= 13);
        QVERIFY(settings_.Read() == after);
    }

    void megabyteFieldText_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("notice");  // empty: a full report is expected

        QTest::newRow("series frequency with a megabyte of zeros")
            << 0 << QByteArray("4432.19" + kMegabyteOfZeros) << QString();
        QTest::newRow("bandwidth with a megabyte of zeros")
            << 3 << QByteArray("2.4" + kMegabyteOfZeros) << QString();
        QTest::newRow("load difference of a megabyte of digits")
            << 4 << kMegabyteOfNines << QStringLiteral("Chyba v zadání vstupních hodnot!");
        QTest::newRow("30 pF frequency of a megabyte of letters")
            << 2 << kMegabyteOfLetters << QStringLiteral("Chyba v zadání vstupních hodnot!");
    }

    void megabyteFieldText()
    {
        QFETCH(int, field);
        QFETCH(QByteArray, text);
        QFETCH(QString, notice);
        const QByteArray other = "; kept\r\n[Other]\r\nkey=\"value\"\r\n";
        QVERIFY(settings_.Write(other));
        TfrmFiltr& form = ShowForm();
        QLineEdit* fields[] = {form.edfs, form.edfs1, form.edfs2, form.edB, form.edRozC};
        fields[field]->setText(QString::fromLatin1(text));
        ClickCalculate();

        QVERIFY(boxes_.errors.isEmpty());
        if (notice.isEmpty()) {
            QVERIFY(boxes_.notices.isEmpty());
            QVERIFY(ReportLines().size() >= 13);
            QVERIFY(form.meRest->toPlainText().contains(QString::fromLatin1(text)));
            QCOMPARE(form.meRest->wordWrapMode(), QTextOption::WrapAnywhere);
        } else {
            QCOMPARE(boxes_.notices, QStringList{notice});
        }
        QByteArrayList values{"4432.19", "4433.33", "4433.00", "2.4", "10", "4"};
        values[field] = text;
        QByteArray expected = other + "[DATA]\r\n";
        for (qsizetype key = 0; key < values.size(); ++key)
            expected += QByteArray::number(key + 1) + "=" + values[key] + "\r\n";
        QVERIFY(settings_.Read() == expected);
        QCOMPARE(fields[field]->text().size(), text.size());

        // A report of ordinary lines wraps them at word boundaries again.
        SetFields(kDefaultFields);
        ClickCalculate();
        QCOMPARE(form.meRest->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    }
};

RX57_GUI_TEST(BadInputTest)
#include "bad_input_test.moc"
