#include <QCryptographicHash>
#include <QDir>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "app/frm_filtr.h"
#include "app/picture_box.h"
#include "app/pictures/draw/ladder.h"
#include "app/pictures/draw/pictures.h"
#include "app/pictures/embedded_pictures.h"
#include "app/pictures/jpeg_decoder.h"
#include "gui_test_main.h"
#include "recording_boxes.h"

using rx57::app::PictureBox;
using rx57::app::PictureScaling;
using rx57::app::TfrmFiltr;

namespace {

std::span<const unsigned char> AsBytes(const QByteArray& bytes)
{
    return {reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

QByteArray Embedded(const char* control, bool english = false)
{
    const auto jpeg = rx57::app::EmbeddedJpeg(control, english);
    return QByteArray(reinterpret_cast<const char*>(jpeg.data()), static_cast<qsizetype>(jpeg.size()));
}

QByteArray Fingerprint(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    return QCryptographicHash::hash(QByteArrayView(rgb.constBits(), rgb.sizeInBytes()), QCryptographicHash::Sha1);
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir configHome_;
    rx57::app::RecordingBoxes boxes_;

private slots:
    void initTestCase() { qputenv("XDG_CONFIG_HOME", configHome_.path().toUtf8()); }

    void drawnSizeRule_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<QSize>("drawn");
        QTest::newRow("stretched fills the box") << QSize(1519, 711) << QSize(689, 250) << true << QSize(689, 250);
        QTest::newRow("wide fits by width, height truncated") << QSize(818, 291) << QSize(689, 250) << false
                                                              << QSize(689, 245);
        QTest::newRow("10 crystals 241 not 242") << QSize(928, 325) << QSize(689, 250) << false << QSize(689, 241);
        QTest::newRow("wide but too tall fits by height") << QSize(600, 500) << QSize(689, 250) << false
                                                          << QSize(300, 250);
        QTest::newRow("tall fits by height") << QSize(100, 400) << QSize(689, 250) << false << QSize(62, 250);
        QTest::newRow("tall in a narrow box fits by width") << QSize(100, 400) << QSize(50, 250) << false
                                                            << QSize(50, 200);
        QTest::newRow("small is scaled up") << QSize(100, 50) << QSize(689, 250) << false << QSize(500, 250);
    }

    void drawnSizeRule()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, box);
        QFETCH(bool, stretch);
        QFETCH(QSize, drawn);
        QCOMPARE(rx57::app::DrawnSize(picture, box, stretch ? PictureScaling::Stretch : PictureScaling::Proportional),
                 drawn);
    }

    // Czech and English alike; the English differ, as each picture has text.
    void everyEmbeddedPictureDecodesAtItsRasterSize()
    {
        for (const rx57::pictures::PictureSpec& spec : rx57::pictures::AllPictures())
            QVERIFY2(Embedded(spec.control) != Embedded(spec.control, true), spec.control);
        for (const bool english : {false, true})
        for (const rx57::pictures::PictureSpec& spec : rx57::pictures::AllPictures()) {
            const QImage image = rx57::app::DecodeJpeg(rx57::app::EmbeddedJpeg(spec.control, english));
            QVERIFY2(!image.isNull(), spec.control);
            QCOMPARE(image.size(), spec.raster);
            // In the painter's own format, so that the first paint converts
            // nothing, and pixel for pixel what Qt's own JPEG reader gives.
            QCOMPARE(image.format(), QImage::Format_RGB32);
            const QByteArray bytes = Embedded(spec.control, english);
            const QImage qts = QImage::fromData(bytes, "JPEG").convertToFormat(QImage::Format_RGB32);
            QVERIFY2(image == qts, spec.control);
        }
    }

    void brokenDataGivesNoPicture_data()
    {
        QTest::addColumn<QByteArray>("data");
        const QByteArray good = Embedded("imgFiltr4x");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a JPEG") << QByteArray("GIF89a this is not a picture");
        QTest::newRow("start marker only") << good.left(2);
        QTest::newRow("header only") << good.left(600);
        QTest::newRow("truncated at half") << good.left(good.size() / 2);
        QTest::newRow("end marker cut off") << good.left(good.size() - 2) + QByteArray(2, '\0');
        QByteArray zeroed = good;
        zeroed.replace(good.size() / 3, good.size() / 3, QByteArray(good.size() / 3, '\0'));
        QTest::newRow("middle zeroed") << zeroed;
        QByteArray noise(20000, '\0');
        quint32 state = 12345;
        for (char& byte : noise) {
            state = state * 1103515245u + 12345u;
            byte = static_cast<char>(state >> 24);
        }
        QTest::newRow("noise after a valid start") << good.left(2) + noise;
        // A frame header announcing 65500 x 65500 pixels must not be allocated.
        const qsizetype frame = good.indexOf(QByteArray("\xFF\xC0", 2));
        QByteArray huge = good;
        huge[frame + 5] = '\xFF';
        huge[frame + 6] = '\xDC';
        huge[frame + 7] = '\xFF';
        huge[frame + 8] = '\xDC';
        QTest::newRow("huge frame") << huge;
    }

    void brokenDataGivesNoPicture()
    {
        QFETCH(QByteArray, data);
        QVERIFY(rx57::app::DecodeJpeg(AsBytes(data)).isNull());
        PictureBox box(PictureScaling::Proportional, nullptr);
        box.resize(689, 250);
        box.SetJpeg(AsBytes(data));
        QVERIFY(box.DrawnRect().isEmpty());
        QVERIFY(!box.grab().isNull());  // painting an empty box is fine
    }

    void windowDrawsEveryPictureAtItsSize_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QSize>("drawn");
        for (const rx57::pictures::PictureSpec& spec : rx57::pictures::AllPictures())
            QTest::newRow(spec.control) << QString::fromLatin1(spec.control) << spec.drawn;
    }

    void windowDrawsEveryPictureAtItsSize()
    {
        QFETCH(QString, control);
        QFETCH(QSize, drawn);
        TfrmFiltr form(boxes_);
        form.show();
        auto* box = form.findChild<PictureBox*>(control);
        QVERIFY(box);
        QCOMPARE(box->DrawnRect(), QRect(QPoint(0, 0), drawn));
    }

    void everyChoiceShowsItsOwnPicture()
    {
        TfrmFiltr form(boxes_);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect pictureArea(0, 0, 720, 290);
        std::vector<QByteArray> shown;
        const auto record = [&] { shown.push_back(Fingerprint(form.Panel1->grab(pictureArea).toImage())); };
        for (QRadioButton* size : {form.tbA, form.tbB, form.tbC, form.tbD, form.tbE, form.tbF, form.tbG, form.tbH}) {
            QTest::mouseClick(size, Qt::LeftButton);
            record();
        }
        QTest::mouseClick(form.rbSchema, Qt::LeftButton);
        record();
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                QVERIFY2(shown[i] != shown[j], qPrintable(QStringLiteral("states %1 and %2 look alike").arg(i).arg(j)));
    }

    // Any circuit's ladder: every kind of element, spaced by its labels, and
    // drawn within the width it claims.
    void aLabelledLadderIsAsWideAsItsLabels()
    {
        using rx57::circuit::ElementKind;
        using rx57::pictures::LabelledElement;
        const std::vector<LabelledElement> shortLabels = {
            {ElementKind::Termination, QStringLiteral("R"), QStringLiteral("50 Ω")},
            {ElementKind::SeriesL, QStringLiteral("L_1"), QStringLiteral("2 µH")},
            {ElementKind::ShuntC, QStringLiteral("C_1"), QStringLiteral("5 pF")},
            {ElementKind::Crystal, QStringLiteral("X_1"), QString()},
            {ElementKind::SeriesC, QStringLiteral("C_S1"), QStringLiteral("5 pF")},
            {ElementKind::ShuntL, QStringLiteral("L_2"), QStringLiteral("2 µH")},
            {ElementKind::Termination, QStringLiteral("R"), QStringLiteral("50 Ω")},
        };
        std::vector<LabelledElement> longLabels = shortLabels;
        longLabels[2].value = QStringLiteral("18 pF + 3,9 pF");
        const rx57::pictures::LadderStyle style;
        const double narrow = rx57::pictures::LadderWidth(shortLabels, style);
        const double wide = rx57::pictures::LadderWidth(longLabels, style);
        QVERIFY(wide > narrow + rx57::pictures::TextWidth(QStringLiteral("18 pF + 3,9 pF"), style.label) / 2);

        QImage image(static_cast<int>(wide) + 40, 120, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            rx57::pictures::DrawLadder(painter, longLabels, 20, 20 + wide, 40, style);
        }
        int first = image.width();
        int last = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        QVERIFY(first >= 15);                     // the input terminal's circle, at 20
        QVERIFY(last <= 20 + wide + 5);           // the output terminal's
        QVERIFY(last - first > wide * 0.95);
    }
};

RX57_GUI_TEST(PicturesTest)
#include "pictures_test.moc"
