/*
 * Builds the main window, moves its inputs to and from the settings file, runs the calculation and
 * shows the outcome as a report, in boxes and in the workbench window. The constructor creates the
 * controls first and connects the handlers near its end; the first show then loads the stored
 * inputs and picks the picture. The calculate button stores the inputs and runs the calculation if
 * that worked. What the workbench shows hangs on shared state: lastDesign_ once a run gave a
 * design, the fields' present texts while calculated_ is false. SizeButtons, FilterPictures and
 * Fields keep orders that the rest relies on.
 */
#include "frm_filtr.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>
#include <exception>
#include <stdexcept>
#include <limits>

#include "calc/calculation.h"
#include "calc/captions.h"
#include "message_boxes.h"
#include "pictures/embedded_pictures.h"
#include "print_loader.h"
#include "report_wrap.h"
#include "screen_fit.h"
#include "settings/language.h"
#include "settings/rx57_settings.h"
#include "window_font.h"

namespace rx57::app {

namespace {

// The group boxes reach lowest, to 292 + 125 = 417 and 293 + 124 = 417, which leaves 6 pixels
// below them.
constexpr int kPanelHeight = 423;
// Below what the window scrolls rather than shrinks: the panel's controls
// with the margin they have on its left, and this many lines of the report.
constexpr int kPanelRightMargin = 19;
constexpr int kLeastReportLines = 8;
// Without the window frame. At this size the report gets 772 - 423 = 349 pixels of height.
// FitIntoScreen takes this size and the place below as its starting point.
constexpr QSize kClientSize(905, 772);
constexpr QPoint kStartPlace(361, 203);

QString FromUtf8(std::string_view text)
{
    // The length goes along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* MakeLabel(QWidget* parent, const QString& text, QRect place)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const QString& text, QRect place)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setGeometry(place);
    // QLineEdit's default limit of 32767 characters would cut a longer stored text, and the next
    // save would write the cut one back.
    edit->setMaxLength(std::numeric_limits<int>::max());
    return edit;
}

QRadioButton* MakeRadio(QWidget* parent, const QString& text, QRect place, bool checked)
{
    auto* button = new QRadioButton(text, parent);
    button->setGeometry(place);
    // Set before ConnectHandlers has run, so the starting state calls no handler.
    button->setChecked(checked);
    return button;
}

PictureBox* MakePicture(QWidget* parent, PictureScaling scaling, QRect place)
{
    auto* picture = new PictureBox(scaling, parent);
    picture->setGeometry(place);
    return picture;
}

// One exclusive group per parent widget. Qt's own auto-exclusivity spans
// every radio button below the parent, nested group boxes included, which
// would tie the picture buttons to the size buttons. Of a group only the
// checked button is a Tab stop; the others are reached with the arrow keys
// and the mouse.
void MakeRadioGroup(QWidget* parent, const QList<QRadioButton*>& group)
{
    auto* buttons = new QButtonGroup(parent);
    buttons->setExclusive(true);
    for (QRadioButton* button : group) {
        buttons->addButton(button);
        // A change of choice toggles two buttons, one off and one on. The whole group is gone
        // through for both signals, so the result does not depend on which comes first. The lambda
        // keeps its own copy of the list, as the caller's is a temporary.
        QObject::connect(button, &QRadioButton::toggled, button, [group] {
            for (QRadioButton* member : group)
                member->setFocusPolicy(member->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        });
        // No signal comes for the state a button was created in, so its first focus policy is set
        // by hand.
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

}  // namespace

// The order of the steps matters: the controls must exist before the layout and the Tab order use
// them, and the size and place must be set before FitIntoScreen reads them.
TfrmFiltr::TfrmFiltr(MessageBoxes& boxes, WorkbenchViewFactory workbenchFactory, QWidget* parent)
    : QWidget(parent), boxes_(boxes), workbenchFactory_(std::move(workbenchFactory))
{
    setObjectName(QStringLiteral("frmFiltr"));
    setWindowTitle(QCoreApplication::translate("TfrmFiltr", "Filtr kalkulátor ( verze 1.1 - 7.11.2018 )"));
    setFont(WindowFont());
    resize(kClientSize);
    move(kStartPlace);

    meRest = new QPlainTextEdit(this);
    meRest->setObjectName(QStringLiteral("meRest"));
    meRest->setReadOnly(true);
    // Must follow setReadOnly, which sets interaction flags of its own and would drop the
    // selection by keyboard.
    meRest->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    meRest->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A bar that came and went with the length of the report would change the width at which its
    // lines wrap.
    meRest->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    meRest->setTabChangesFocus(true);
    meRest->setFocusPolicy(Qt::StrongFocus);
    meRest->setFont(ReportFont());
    meRest->setFrameStyle(QFrame::Box | QFrame::Plain);
    meRest->setLineWidth(1);
    QPalette memoPalette = meRest->palette();
    // A text area is filled with the Base colour; taking it from Window gives the report the same
    // background as the panel.
    memoPalette.setColor(QPalette::Base, palette().color(QPalette::Window));
    meRest->setPalette(memoPalette);

    CreatePanel();

    // On a screen too small for the fixed layout (a small one, or a large
    // QT_SCALE_FACTOR) the window scrolls instead of cutting off the right
    // end of the panel and squeezing the report to a line or two. Where it
    // fits, the area has no frame and no bars, and nothing moves.
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Panel1 and meRest were created as children of this window; adding them to the layout makes
    // them children of content, and so they scroll with it.
    layout->addWidget(Panel1);
    // The stretch gives the report the height left over by the panel, whose own height is fixed.
    layout->addWidget(meRest, 1);
    // btnPrubeh reaches furthest right, to 660 + 120 = 780. QRect::right() names the last pixel
    // inside, 779, hence the + 1. With the margin of 19 the content is at least 799 pixels wide.
    const int panelRight = Panel1->childrenRect().right() + 1;
    content->setMinimumSize(panelRight + kPanelRightMargin,
                            kPanelHeight + kLeastReportLines * QFontMetrics(ReportFont()).lineSpacing());
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("scrollWindow"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Not a stop of Tab: the fields keep their order, and the area scrolls
    // to whichever of them takes the focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    // Lets content grow and shrink with the window down to its minimum size, below which the
    // scroll bars appear. Without it content would keep its own size and the report would not
    // follow the window.
    scroll->setWidgetResizable(true);
    scroll->setBackgroundRole(QPalette::Window);
    scroll->viewport()->setBackgroundRole(QPalette::Window);
    // QScrollArea wants the layout to be in the content before this call, and it owns content from
    // here on.
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    // Tab scrolls to the field by itself; arrows in a group of radio
    // buttons and mnemonics move the focus without it. Not to the report:
    // a click into it to select text must not make the view jump.
    connect(qApp, &QApplication::focusChanged, scroll, [this, scroll, content](QWidget*, QWidget* now) {
        // The signal covers the whole application: now is null when the focus leaves it, and may
        // be a widget of another window, which isAncestorOf rules out.
        if (now && now != meRest && content->isAncestorOf(now))
            scroll->ensureWidgetVisible(now);
    });

    setTabOrder(meRest, rbSchema);
    setTabOrder(rbSchema, rbFiltry);
    setTabOrder(rbFiltry, tbA);
    // All eight size buttons are linked although just the checked one is a Tab stop, because the
    // choice, and with it the stop, moves while the program runs.
    QWidget* previous = tbA;
    for (QWidget* next : {static_cast<QWidget*>(tbB), static_cast<QWidget*>(tbC), static_cast<QWidget*>(tbD),
                          static_cast<QWidget*>(tbE), static_cast<QWidget*>(tbF), static_cast<QWidget*>(tbG),
                          static_cast<QWidget*>(tbH), static_cast<QWidget*>(edfs), static_cast<QWidget*>(edfs1),
                          static_cast<QWidget*>(edfs2), static_cast<QWidget*>(edB), static_cast<QWidget*>(edRozC)}) {
        setTabOrder(previous, next);
        previous = next;
    }
    // The window is not shown yet; Qt remembers this widget and gives it the focus when the window
    // becomes active.
    meRest->setFocus();

    // From here on checking a radio button runs its handler. The checks made during creation ran
    // none, so the first picture is left to FormShow.
    ConnectHandlers();
    CreateShortcuts();
    FitIntoScreen();
}

TfrmFiltr::~TfrmFiltr() = default;

// Places the controls at fixed pixel positions. The panel has no layout, so resizing the window
// moves nothing in it.
void TfrmFiltr::CreatePanel()
{
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // Without a layout the panel has no size hint of its own that would keep it open in the
    // window's layout.
    Panel1->setFixedHeight(kPanelHeight);
    Panel1->setMinimumWidth(0);

    using enum PictureScaling;
    // The nine pictures lie almost exactly on top of each other. ShowPicture makes one visible and
    // hides the others.
    imSchema = MakePicture(Panel1, Stretch, {19, 30, 689, 250});
    imgFiltr2x = MakePicture(Panel1, Stretch, {20, 30, 689, 250});
    imgFiltr3x = MakePicture(Panel1, Stretch, {21, 33, 689, 250});
    imgFiltr4x = MakePicture(Panel1, Proportional, {24, 34, 689, 250});
    imgFiltr5x = MakePicture(Panel1, Proportional, {21, 32, 689, 250});
    imgFiltr6x = MakePicture(Panel1, Proportional, {22, 34, 689, 250});
    imgFiltr7x = MakePicture(Panel1, Proportional, {25, 35, 689, 250});
    imgFiltr8x = MakePicture(Panel1, Proportional, {32, 41, 689, 251});
    imgFiltr9x = MakePicture(Panel1, Proportional, {31, 41, 689, 250});

    btnVypocet = new QPushButton(QCoreApplication::translate("TfrmFiltr", "Výpočet filtru"), Panel1);
    btnVypocet->setGeometry(549, 389, 100, 25);
    btnVypocet->setFocusPolicy(Qt::NoFocus);
    btnVypocet->setAutoDefault(false);
    btnVypocet->setToolTip(QCoreApplication::translate("TfrmFiltr", "Vypočítat filtr (F9, Ctrl+Enter)"));

    btnPrubeh = new QPushButton(QCoreApplication::translate("TfrmFiltr", "Průběh filtru"), Panel1);
    btnPrubeh->setGeometry(660, 389, 120, 25);
    btnPrubeh->setFocusPolicy(Qt::NoFocus);
    btnPrubeh->setAutoDefault(false);
    btnPrubeh->setToolTip(QCoreApplication::translate("TfrmFiltr", "Zobrazit průběh filtru (Ctrl+P)"));

    rbSchema = MakeRadio(Panel1, QCoreApplication::translate("TfrmFiltr", "Schéma měření"), {112, 9, 113, 17}, false);
    rbFiltry = MakeRadio(Panel1, QCoreApplication::translate("TfrmFiltr", "Schéma filtru"), {16, 9, 93, 17}, true);
    MakeRadioGroup(Panel1, {rbSchema, rbFiltry});

    CreateSizeGroup();
    CreateValueGroup();

    // Each name serves twice, as the object name and as the key by which EmbeddedJpeg finds the
    // picture, so a change here must be matched there.
    const std::pair<PictureBox*, const char*> pictures[] = {
        {imSchema, "imSchema"},     {imgFiltr2x, "imgFiltr2x"}, {imgFiltr3x, "imgFiltr3x"},
        {imgFiltr4x, "imgFiltr4x"}, {imgFiltr5x, "imgFiltr5x"}, {imgFiltr6x, "imgFiltr6x"},
        {imgFiltr7x, "imgFiltr7x"}, {imgFiltr8x, "imgFiltr8x"}, {imgFiltr9x, "imgFiltr9x"}};
    for (const auto& [picture, name] : pictures) {
        picture->setObjectName(QLatin1StringView(name));
        // The language is asked for here, while the window is being built, so this code does not
        // follow a later change of it.
        picture->SetJpeg(EmbeddedJpeg(name, settings::SpokenLanguage() == settings::Language::English));
    }
    btnVypocet->setObjectName(QStringLiteral("btnVypocet"));
    btnPrubeh->setObjectName(QStringLiteral("btnPrubeh"));
    rbSchema->setObjectName(QStringLiteral("rbSchema"));
    rbFiltry->setObjectName(QStringLiteral("rbFiltry"));
}

void TfrmFiltr::CreateSizeGroup()
{
    GroupBox1 = new QGroupBox(QCoreApplication::translate("TfrmFiltr", "Výběr filtru "), Panel1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(19, 292, 214, 125);
    tbA = MakeRadio(GroupBox1, QCoreApplication::translate("TfrmFiltr", "2 krystaly"), {29, 19, 100, 17}, false);
    tbB = MakeRadio(GroupBox1, QCoreApplication::translate("TfrmFiltr", "3 krystaly"), {29, 36, 100, 17}, false);
    // Checked from the start, so GetFilterIndex gives 3 until a stored size or the user picks
    // another.
    tbC = MakeRadio(GroupBox1, QCoreApplication::translate("TfrmFiltr", "4 krystaly"), {29, 53, 100, 17}, true);
    tbD = MakeRadio(GroupBox1, QCoreApplication::translate("TfrmFiltr", "5 krystalů"), {29, 71, 100, 17}, false);
    tbE = MakeRadio(GroupBox1, QCoreApplication::translate("TfrmFiltr", "6 krystalů"), {128, 20, 82, 16}, false);
    tbF = MakeRadio(GroupBox1, QCoreApplication::translate("TfrmFiltr", "7 krystalů"), {128, 36, 82, 17}, false);
    tbG = MakeRadio(GroupBox1, QCoreApplication::translate("TfrmFiltr", "8 krystalů"), {128, 53, 82, 17}, false);
    tbH = MakeRadio(GroupBox1, QCoreApplication::translate("TfrmFiltr", "10 krystalů"), {128, 71, 74, 17}, false);
    // Paired by position with SizeButtons(), and the loop counts by the buttons, so this list must
    // have the same order and at least the same length.
    const char* names[] = {"tbA", "tbB", "tbC", "tbD", "tbE", "tbF", "tbG", "tbH"};
    const auto buttons = SizeButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setObjectName(QLatin1StringView(names[i]));
    MakeRadioGroup(GroupBox1, {buttons.begin(), buttons.end()});
}

void TfrmFiltr::CreateValueGroup()
{
    GroupBox2 = new QGroupBox(QCoreApplication::translate("TfrmFiltr", "Hodnoty krystalu ( desetinný oddělovač číslic je tečka )"), Panel1);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(238, 293, 302, 124);

    // Entries 0 to 4 belong to edfs, edfs1, edfs2, edB and edRozC, the same order as in Fields().
    // Loading and storing pair them by position, so a field put in between must be put in at the
    // same place in both.
    const auto& keys = settings::kFieldKeys;
    // This caption and those of edfs1 and edfs2 are also input: TextsOf hands the label texts to
    // the calculation, so a changed label changes what the run receives.
    lbSerMin = MakeLabel(GroupBox2, FromUtf8(CaptionText(kCaptionSeries)), {12, 24, 92, 13});
    edfs = MakeEdit(GroupBox2, keys[0].defaultText, {121, 22, 88, 19});
    Label2 = MakeLabel(GroupBox2, QStringLiteral("kHz"), {214, 24, 19, 13});
    lb20p = MakeLabel(GroupBox2, FromUtf8(CaptionText(kCaption20p)), {12, 43, 92, 13});
    edfs1 = MakeEdit(GroupBox2, keys[1].defaultText, {121, 41, 88, 19});
    Label4 = MakeLabel(GroupBox2, QStringLiteral("kHz"), {214, 43, 19, 13});
    lb30p = MakeLabel(GroupBox2, FromUtf8(CaptionText(kCaption30p)), {12, 62, 33, 13});
    edfs2 = MakeEdit(GroupBox2, keys[2].defaultText, {121, 60, 88, 19});
    Label9 = MakeLabel(GroupBox2, QStringLiteral("kHz"), {214, 62, 19, 13});
    Label8 = MakeLabel(GroupBox2, QCoreApplication::translate("TfrmFiltr", "Šířka pásma B -6 dB"), {12, 81, 98, 13});
    edB = MakeEdit(GroupBox2, keys[3].defaultText, {121, 80, 53, 19});
    Label7 = MakeLabel(GroupBox2, QStringLiteral("kHz"), {184, 82, 19, 13});
    Label10 = MakeLabel(GroupBox2, QCoreApplication::translate("TfrmFiltr", "Rozdíl kap. měření ( 30p -  20p ) viz. schéma)"), {13, 101, 215, 13});
    edRozC = MakeEdit(GroupBox2, keys[4].defaultText, {236, 99, 33, 19});
    Label11 = MakeLabel(GroupBox2, QStringLiteral("pF"), {276, 102, 12, 13});

    // The two lists run in parallel and the loop counts by the names, so a control added to one
    // needs its entry at the same place in the other.
    const char* names[] = {"lbSerMin", "edfs", "Label2", "lb20p", "edfs1", "Label4", "lb30p", "edfs2",
                           "Label9", "Label8", "edB", "Label7", "Label10", "edRozC", "Label11"};
    QWidget* controls[] = {lbSerMin, edfs, Label2, lb20p, edfs1, Label4, lb30p, edfs2,
                           Label9, Label8, edB, Label7, Label10, edRozC, Label11};
    for (std::size_t i = 0; i < std::size(names); ++i)
        controls[i]->setObjectName(QLatin1StringView(names[i]));
    // Replaces the frame of the desktop's style, whose width varies, with one of a single pixel.
    // Of a field's 19 pixels of height 17 are left inside it.
    for (QLineEdit* edit : Fields())
        edit->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid palette(dark); padding: 0px 1px; }"));

    // The examples in this tip and the next two belong together: 4432.19 < 4433.00 < 4433.33. The
    // smaller load capacitor raises the frequency more, so 20 pF gives the highest of the three.
    edfs->setToolTip(QCoreApplication::translate("TfrmFiltr", "Sériová rezonance krystalu (přepínač oscilátoru v poloze 1), "
                                    "nejnižší ze tří frekvencí, v kHz, např. 4432.19"));
    edfs1->setToolTip(QCoreApplication::translate("TfrmFiltr", "Frekvence krystalu se zátěží 20 pF (poloha 2), "
                                     "nejvyšší ze tří frekvencí, v kHz, např. 4433.33"));
    edfs2->setToolTip(QCoreApplication::translate("TfrmFiltr", "Frekvence krystalu se zátěží 30 pF (poloha 3), "
                                     "mezi prvními dvěma, v kHz, např. 4433.00"));
    edB->setToolTip(QCoreApplication::translate("TfrmFiltr", "Požadovaná šířka pásma filtru při poklesu o 6 dB, v kHz (ne v Hz), např. 2.4"));
    edRozC->setToolTip(QCoreApplication::translate("TfrmFiltr", "Naměřený rozdíl obou zatěžovacích kondenzátorů (30p - 20p), "
                                      "kladné číslo v pF, např. 10"));
}

void TfrmFiltr::ConnectHandlers()
{
    // A radio button's handler runs when it becomes checked, by the user or
    // by the program, and never for a click on the button already checked.
    const auto onChecked = [this](QRadioButton* button, void (TfrmFiltr::*handler)()) {
        // The button that loses its check sends toggled as well; the test drops that signal, so
        // one change of size runs tbAClick once and not twice.
        connect(button, &QRadioButton::toggled, this, [this, handler](bool checked) {
            if (checked)
                Guarded([this, handler] { (this->*handler)(); });
        });
    };
    onChecked(rbSchema, &TfrmFiltr::rbSchemaClick);
    onChecked(rbFiltry, &TfrmFiltr::rbFiltryClick);
    for (QRadioButton* button : SizeButtons())
        onChecked(button, &TfrmFiltr::tbAClick);
    connect(btnVypocet, &QPushButton::clicked, this, [this] { Guarded([this] { btnVypocetClick(); }); });
    connect(btnPrubeh, &QPushButton::clicked, this, [this] { Guarded([this] { btnPrubehClick(); }); });

    meRest->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is built anew for each request. exec returns when it closes, and the temporary
    // unique_ptr then frees it at the end of the statement.
    connect(meRest, &QWidget::customContextMenuRequested, this, [this](QPoint place) {
        // A scroll area gives the place in its viewport's coordinates.
        CreateReportMenu()->exec(meRest->viewport()->mapToGlobal(place));
    });
}

void TfrmFiltr::CreateShortcuts()
{
    // The buttons never take the focus and Enter in a field never
    // calculates; these keys press the buttons from anywhere in the window.
    // Ctrl with the keypad's Enter matches Ctrl+Enter: a shortcut that does
    // not match with the keypad modifier is tried again without it.
    const auto press = [this](QKeySequence keys, QPushButton* button) {
        auto* shortcut = new QShortcut(keys, this);
        // click() sends the button's own clicked signal, so a key takes the same guarded path as
        // the mouse.
        connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    };
    press(QKeySequence(Qt::Key_F9), btnVypocet);
    press(QKeySequence(Qt::CTRL | Qt::Key_Return), btnVypocet);
    press(QKeySequence(Qt::CTRL | Qt::Key_Enter), btnVypocet);
    press(QKeySequence(Qt::CTRL | Qt::Key_P), btnPrubeh);
}

// Adds the expected frame to the window's size, fits the sum into the screen's free area and takes
// the same frame off again. With a border of 4 and a title bar of 24, for example, 905 x 772
// becomes 913 x 804, and if that fits unchanged, 905 x 772 again.
void TfrmFiltr::FitIntoScreen()
{
    // Without a screen there is nothing to fit into, and the constructor's size and place stay.
    const QScreen* target = screen();
    if (!target)
        return;
    // The frame the window manager adds is known only once the window is
    // shown; a title bar and thin borders are reserved for it.
    const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const QMargins frame(border, titleBar + border, border, border);
    // A top-level window's place is that of its frame.
    const QRect fitted = FitWithin(QRect(pos(), size().grownBy(frame)), target->availableGeometry());
    move(fitted.topLeft());
    resize(fitted.size().shrunkBy(frame));
}

// Wraps the handlers that Qt calls, since an exception must not travel through Qt's event loop. It
// catches std::exception and what derives from it; anything else passes through. The template is
// defined in this file and so can be used only here.
template <typename Handler> void TfrmFiltr::Guarded(Handler handler)
{
    try {
        handler();
    } catch (const std::exception& failure) {
        boxes_.ShowError(this, QString::fromUtf8(WithFullStop(failure.what())));
    }
}

// The position is the meaning: button i stands for filter index i + 1, which is also the number
// kept in the settings. Reordering would change what a stored size selects.
std::array<QRadioButton*, 8> TfrmFiltr::SizeButtons() const
{
    return {tbA, tbB, tbC, tbD, tbE, tbF, tbG, tbH};
}

// In the order of SizeButtons(), so that one index finds both the button and its picture. imSchema
// is left out, as it belongs to no size.
std::array<PictureBox*, 8> TfrmFiltr::FilterPictures() const
{
    return {imgFiltr2x, imgFiltr3x, imgFiltr4x, imgFiltr5x, imgFiltr6x, imgFiltr7x, imgFiltr8x, imgFiltr9x};
}

// In the order of settings::kFieldKeys, with which LoadSettings and StoreSettings pair it by
// position.
std::array<QLineEdit*, 5> TfrmFiltr::Fields() const
{
    return {edfs, edfs1, edfs2, edB, edRozC};
}

// Gives the button's position and not the number of crystals: tbC gives 3 for 4 crystals, tbH
// gives 8 for 10. The result is 0 when no button is checked; ShowPicture then shows no filter, and
// LoadSettings ignores a stored 0.
int TfrmFiltr::GetFilterIndex() const
{
    int index = 0;
    const auto buttons = SizeButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            index = static_cast<int>(i) + 1;
    return index;
}

void TfrmFiltr::showEvent(QShowEvent* event)
{
    // A show event comes again whenever the window is shown after being hidden. Loading the
    // settings then would overwrite what the user has typed since.
    if (!shown_) {
        // Set before the work, so that a failed FormShow is not repeated at the next show.
        shown_ = true;
        Guarded([this] { FormShow(); });
    }
    QWidget::showEvent(event);
}

void TfrmFiltr::FormShow()
{
    // If the stored size differs from the checked one, this already runs ShowPicture through the
    // button's handler. If it is the same no signal comes, which is why ShowPicture is called
    // below in either case.
    ExchangeSettings(false);
    // The number conversions of the calculation always use "." as the
    // decimal separator, whatever the locale; nothing to set here.
    ShowPicture();
}

void TfrmFiltr::rbSchemaClick() { ShowPicture(); }

void TfrmFiltr::rbFiltryClick() { ShowPicture(); }

void TfrmFiltr::tbAClick() { ShowPicture(); }

// Hides the filter pictures, then shows one picture. The measuring schematic goes before the size,
// whose button stays checked meanwhile, so switching back finds the right filter again.
void TfrmFiltr::ShowPicture()
{
    const auto pictures = FilterPictures();
    for (PictureBox* picture : pictures)
        picture->setVisible(false);
    if (rbSchema->isChecked()) {
        imSchema->setVisible(true);
        return;
    }
    const int index = GetFilterIndex();
    // Index 3, for 4 crystals, shows pictures[2], which is imgFiltr4x. Index 0 must not get
    // through: 0 - 1 turned into std::size_t would be a huge position.
    if (index >= 1 && index <= static_cast<int>(pictures.size()))
        pictures[static_cast<std::size_t>(index - 1)]->setVisible(true);
    imSchema->setVisible(false);
}

void TfrmFiltr::btnVypocetClick()
{
    // The inputs are stored before the run, so they are kept even if the calculation fails. If
    // storing fails, there is no run and the old report stays.
    if (const auto failure = ExchangeSettings(true)) {
        boxes_.ShowError(this, QString::fromUtf8(WithFullStop(failure->message.toStdString())));
        return;
    }
    Calculate();
}

// The result tells of a failed write. A load gives std::nullopt in every case, so FormShow has
// nothing to check.
std::optional<settings::WriteFailure> TfrmFiltr::ExchangeSettings(bool Save)
{
    settings::IniFile ini(settings::DefaultSettingsPath(), settings::kFileName);
    if (Save)
        return StoreSettings(ini);
    LoadSettings(ini);
    return std::nullopt;
}

// A stored size out of range, or no number at all, leaves the buttons as they are.
void TfrmFiltr::LoadSettings(const settings::IniFile& ini)
{
    const auto fields = Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const settings::FieldKey& key = settings::kFieldKeys[i];
        fields[i]->setText(ini.ReadString(settings::kSection, key.key, key.defaultText));
    }
    const std::optional<int> index = settings::ParseWholeNumber(
        ini.ReadString(settings::kSection, settings::kFilterIndexKey, settings::kFilterIndexDefault));
    const auto buttons = SizeButtons();
    // A stored 3 checks buttons[2], which is tbC; 0 and 9 are ignored. Checking a button that was
    // not checked runs its handler and so changes the picture.
    if (index && *index >= 1 && *index <= static_cast<int>(buttons.size()))
        buttons[static_cast<std::size_t>(*index - 1)]->setChecked(true);
}

// The texts as typed, valid or not: the calculation alone converts them.
std::optional<settings::WriteFailure> TfrmFiltr::StoreSettings(settings::IniFile& ini) const
{
    const auto fields = Fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        ini.WriteString(settings::kSection, settings::kFieldKeys[i].key, fields[i]->text());
    // Stored as the index, so 10 crystals are written as 8, the form LoadSettings expects.
    ini.WriteString(settings::kSection, settings::kFilterIndexKey, QString::number(GetFilterIndex()));
    // The outcome of the whole save is Commit's; btnVypocetClick shows it and gives up the run on
    // a failure.
    return ini.Commit();
}

namespace {

// The field texts and captions as the run reads them; RunInput only views them.
struct FieldTexts {
    std::string fs, f20, f30, b, deltaC, captionSeries, caption20p, caption30p;

    // The result points into this object's strings, so the FieldTexts must be kept in a variable
    // for as long as the view is used.
    RunInput View() const { return {fs, f20, f30, b, deltaC, captionSeries, caption20p, caption30p}; }
};

// The values are filled in by position and are all strings, so the compiler would not notice two
// of them swapped. The order must be that of the members of FieldTexts.
FieldTexts TextsOf(const TfrmFiltr& form)
{
    return {form.edfs->text().toStdString(),   form.edfs1->text().toStdString(), form.edfs2->text().toStdString(),
            form.edB->text().toStdString(),    form.edRozC->text().toStdString(), form.lbSerMin->text().toStdString(),
            form.lb20p->text().toStdString(),  form.lb30p->text().toStdString()};
}

}  // namespace

// Runs the calculation on the present inputs and hands out its outcome in a fixed order: notices,
// report, error, workbench, and last the doubt about an implausible design.
void TfrmFiltr::Calculate()
{
    const FieldTexts texts = TextsOf(*this);

    // The rx57:: is needed, as a plain Calculate would find this member function. The size goes in
    // as a function, so it is read when the run asks for it. values_ is passed itself and not a
    // copy, unlike in ShowFieldDesign.
    const RunOutcome outcome = rx57::Calculate(texts.View(), [this] { return GetFilterIndex(); }, values_);

    for (const Notice& notice : outcome.notices)
        boxes_.ShowNotice(this, FromUtf8(notice.text));
    if (outcome.ReplacesReport()) {
        QStringList lines;
        lines.reserve(static_cast<qsizetype>(outcome.report.size()));
        for (const std::string& line : outcome.report)
            lines.append(FromUtf8(line));
        // Chosen from the new lines, as the wrap mode depends on the report about to be shown.
        meRest->setWordWrapMode(ReportWrapMode(lines));
        meRest->setPlainText(lines.join(QLatin1Char('\n')));
    }
    if (outcome.error) {
        boxes_.ShowError(this, FromUtf8(WithFullStop(FpErrorText(*outcome.error))));
        // The error box keeps the words it has always had; what to correct
        // follows it in Czech.
        if (!outcome.errorCauses.empty())
            boxes_.ShowNotice(this, FromUtf8(ArithmeticCauseText(outcome.errorCauses)));
    }

    // Three cases follow: a finished design, a new report without one, and a run that left the
    // report alone. In the last case the workbench is touched only if no report has been written
    // yet.
    if (outcome.end == RunEnd::Complete && outcome.design) {
        calculated_ = true;
        // A copy, because outcome ends with this call and btnPrubehClick may need the design for a
        // workbench opened later.
        lastDesign_.emplace(*outcome.design, outcome.values);
        if (workbench_)
            workbench_->ShowDesign(lastDesign_->first, lastDesign_->second);
    } else if (outcome.ReplacesReport()) {
        // The report now shows no design; the workbench must not show the old one.
        calculated_ = true;
        // With calculated_ set and no design kept, a workbench opened later is told that there is
        // none.
        lastDesign_.reset();
        if (workbench_)
            workbench_->ShowNoDesign();
    } else if (!calculated_ && workbench_) {
        ShowFieldDesign();  // a stopped run keeps the report, but the fields have changed
    }
    // After the report, so that the values it speaks of are on the screen.
    if (!outcome.check.Passed())
        boxes_.ShowNotice(this, FromUtf8(ImplausibleDesignNotice(outcome.check).text));
}

// Needs workbench_ to be set; both callers make sure of it.
void TfrmFiltr::ShowFieldDesign()
{
    // Five texts and the size make six entries. provisionalFrom_ starts out empty, so the first
    // call finds a difference and goes on.
    QStringList from;
    for (const QLineEdit* field : Fields())
        from.append(field->text());
    from.append(QString::number(GetFilterIndex()));
    // Raising the workbench again must not undo what the user changed in it.
    if (from == provisionalFrom_)
        return;
    // Noted before the run, so inputs that give no design are not calculated again either until
    // one of them changes.
    provisionalFrom_ = from;

    const FieldTexts texts = TextsOf(*this);
    // The run works on this copy, so a provisional design leaves no trace in values_. Its notices
    // and errors are not shown.
    WorkingValues scratch = values_;
    const RunOutcome outcome = rx57::Calculate(texts.View(), [this] { return GetFilterIndex(); }, scratch);
    if (outcome.end == RunEnd::Complete && outcome.design)
        workbench_->ShowProvisionalDesign(*outcome.design, outcome.values);
    else
        workbench_->ShowNoDesign();
}

// Creates the workbench at the first press and keeps it for later ones. A new one is given the
// state of the last report at once, since the runs before it had no workbench to tell.
void TfrmFiltr::btnPrubehClick()
{
    if (!workbench_) {
        // Calling an empty std::function would throw std::bad_function_call; this puts a readable
        // message in the box that Guarded shows.
        if (!workbenchFactory_)
            throw std::runtime_error(Tr("TfrmFiltr", "Okno průběhu filtru není k dispozici"));
        workbench_ = workbenchFactory_(boxes_, this);
        if (lastDesign_)
            workbench_->ShowDesign(lastDesign_->first, lastDesign_->second);
        else if (calculated_)
            workbench_->ShowNoDesign();
    }
    // Until a report exists the fields decide, so each press compares them again with what the
    // workbench was last given.
    if (!calculated_)
        ShowFieldDesign();
    QWidget* window = workbench_->Widget();
    // show() does nothing for a window that is already visible; raise() and activateWindow() bring
    // it to the front and ask for the focus.
    window->show();
    window->raise();
    window->activateWindow();
}

std::unique_ptr<QMenu> TfrmFiltr::CreateReportMenu()
{
    // Qt leaves the standard menu to the caller to delete, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(meRest->createStandardContextMenu());
    menu->addSeparator();
    // Read once while the menu is built, which is enough because each request builds a new one.
    const bool hasReport = !meRest->document()->isEmpty();
    QAction* save = menu->addAction(QCoreApplication::translate("TfrmFiltr", "Uložit zprávu…"), this, [this] { Guarded([this] { SaveReport(); }); });
    save->setEnabled(hasReport);
    QAction* print = menu->addAction(QCoreApplication::translate("TfrmFiltr", "Tisk…"), this, [this] { Guarded([this] { PrintReport(); }); });
    print->setEnabled(hasReport);
    return menu;
}

void TfrmFiltr::SaveReport()
{
    // An empty path means that no file was chosen, so nothing is written and no box appears.
    const QString path = askReportFileName_(this);
    if (path.isEmpty())
        return;
    // The lines were joined without a line break after the last one; the one added here ends the
    // file with a complete line.
    if (const std::optional<QString> reason = WriteReportFile(path, meRest->toPlainText() + QLatin1Char('\n'))) {
        // Both values go in with a single arg() call. With two calls in a row, a "%2" in the
        // file's path would be taken for the place of the reason.
        const QString message = QCoreApplication::translate("TfrmFiltr", "Zprávu nelze uložit do souboru \"%1\": %2")
                                    .arg(QDir::toNativeSeparators(path), *reason);
        boxes_.ShowError(this, QString::fromUtf8(WithFullStop(message.toStdString())));
    }
}

void TfrmFiltr::PrintReport() { PrintReportThroughModule(this, *meRest, boxes_); }

}  // namespace rx57::app
