// The main window as it first shows, narrow, built from stock Qt widgets with no logic:
// the same controls in the same places, fonts, texts, pictures and status bar, on the
// day a typical user starts it (startup.sh's settings file: the 21st day of a 28-day
// cycle, fertile days shown). What the program costs beyond this is its own.
#include "resources/button_picture.h"
#include "resources/mascot_frames.h"
#include "resources/pictures.h"
#include "widget_support/text_style.h"

#include <QApplication>
#include <QDate>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb Emphasis = 0x0000FF;
constexpr QRgb Weekend = 0x800000;
constexpr QRgb FertileMark = 0x008000;
constexpr QRgb NotFertileDay = 0xC0C0C0;
constexpr QRgb Title = 0xFF6800;
constexpr QRgb MonthCaption = 0x3068FF;
// The fertile days of that cycle, counted from today.
constexpr int FirstFertile = -10;
constexpr int LastFertile = -5;

template <typename Widget> Widget* placed(Widget* widget, const QRect& place) {
    widget->setGeometry(place);
    return widget;
}

QPushButton* button(const QString& caption, ButtonPicture picture, const QRect& place,
                    QWidget* parent) {
    auto* pushButton = placed(new QPushButton(buttonPicture(picture), caption, parent), place);
    pushButton->setAutoDefault(true);
    return pushButton;
}

QLabel* label(const QString& text, const QFont& font, QRgb colour, QPoint place, QWidget* parent) {
    auto* textLabel = new QLabel(text, parent);
    textLabel->setFont(font);
    setTextColor(textLabel, QColor::fromRgb(colour));
    textLabel->move(place);
    textLabel->adjustSize();
    return textLabel;
}

// The grid's lines lie where the program's month grid has them: an edge every 1/7th.
int edge(int index, int size) {
    return (index * (size + 1) + 6) / 7;
}

// Today's month, Sunday first, today selected and the cycle's fertile days marked.
QTableWidget* monthGrid(QWidget* parent) {
    const QRect place(24, 256, 201, 115);
    auto* grid = placed(new QTableWidget(6, 7, parent), place);
    grid->setFrameShape(QFrame::NoFrame);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->horizontalHeader()->setFixedHeight(edge(1, place.height()));
    for (int row = 0; row < 6; ++row)
        grid->setRowHeight(row, edge(row + 2, place.height()) - edge(row + 1, place.height()));
    const QLocale locale;
    QFont bold = grid->font();
    bold.setBold(true);
    for (int column = 0; column < 7; ++column) {
        grid->setColumnWidth(column, edge(column + 1, place.width()) - edge(column, place.width()));
        auto* name = new QTableWidgetItem(
            locale.standaloneDayName(column == 0 ? 7 : column, QLocale::ShortFormat));
        name->setFont(bold);
        if (column == 0)
            name->setForeground(QColor::fromRgb(Weekend));
        grid->setHorizontalHeaderItem(column, name);
    }
    const QDate today = QDate::currentDate();
    const int leading = QDate(today.year(), today.month(), 1).dayOfWeek() % 7;
    for (int day = 1; day <= today.daysInMonth(); ++day) {
        const QDate date(today.year(), today.month(), day);
        auto* cell = new QTableWidgetItem(locale.toString(day));
        cell->setTextAlignment(Qt::AlignCenter);
        if (date.dayOfWeek() == Qt::Sunday)
            cell->setForeground(QColor::fromRgb(Weekend));
        if (date == today) {
            cell->setForeground(QColor::fromRgb(Emphasis));
            cell->setFont(bold);
        }
        if (const qint64 offset = today.daysTo(date);
            offset >= FirstFertile && offset <= LastFertile) {
            cell->setBackground(QColor::fromRgb(FertileMark));
            cell->setForeground(Qt::white);
        }
        grid->setItem((leading + day - 1) / 7, (leading + day - 1) % 7, cell);
    }
    grid->setCurrentCell((leading + today.day() - 1) / 7, (leading + today.day() - 1) % 7);
    return grid;
}

QGroupBox* group(const QRect& place, QWidget* parent) {
    auto* box = placed(new QGroupBox(parent), place);
    box->setAutoFillBackground(true);
    return box;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication qtApplication(argc, argv);
    QApplication::setApplicationName(u"Zindara"_s);
    QGuiApplication::setDesktopFileName(u"org.example.Zindara"_s);
    QApplication::setWindowIcon(programIcon());
    installFontSubstitutes();

    QWidget window(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window.setWindowTitle(u"Fertility Calendar"_s);
    window.setFont(designFont(u"MS Sans Serif"_s, 11));
    window.setFixedSize(260, 523);
    window.move(129, 108);

    auto* background = placed(new QWidget(&window), {0, 0, 555, 497});
    QLinearGradient gradient(0, 0.5, 0, 497 - 0.5);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, QColor::fromRgb(NotFertileDay));
    QPalette backgroundPalette = background->palette();
    backgroundPalette.setBrush(QPalette::Window, gradient);
    background->setPalette(backgroundPalette);
    background->setAutoFillBackground(true);

    placed(new QLabel(&window), {8, 8, 50, 41})->setPixmap(mascotFrame(0, {50, 41}));

    // The logo's shadow is a second label behind it.
    const QFont logoFont = designFont(u"Comic Sans MS"_s, 37, FontStyle::BoldItalic);
    for (const bool shadow : {true, false}) {
        auto* logo = placed(new QLabel(u"Zindara "_s, &window),
                            shadow ? QRect(66, 26, 180, 51) : QRect(64, 24, 180, 51));
        logo->setFont(logoFont);
        setTextColor(logo,
                     shadow ? window.palette().color(QPalette::Dark) : QColor::fromRgb(Title));
    }

    // English dates: the short format with the year in full.
    const QLocale locale;
    const QDate now = QDate::currentDate();
    const QString today =
        locale.toString(now, locale.dateFormat(QLocale::ShortFormat).replace(u"/yy"_s, u"/yyyy"_s));
    label(u"Today:  %1"_s.arg(today), designFont(u"MS Sans Serif"_s, 13, FontStyle::Bold), Emphasis,
          {40, 112}, &window);
    label(u"You are not fertile this day."_s, designFont(u"MS Sans Serif"_s, 13), Emphasis,
          {40, 136}, &window);

    button(u" &Settings"_s, ButtonPicture::Settings, {24, 200, 97, 25}, &window);
    QPushButton* open = button(u"Open &List "_s, ButtonPicture::List, {128, 200, 97, 25}, &window);
    // The picture stands to the right of the caption.
    open->setLayoutDirection(Qt::RightToLeft);
    open->setDefault(true);

    for (const auto& [arrow, place] : {std::pair(Qt::LeftArrow, QRect(24, 232, 25, 25)),
                                       std::pair(Qt::RightArrow, QRect(200, 232, 23, 25))}) {
        auto* step = placed(new QToolButton(&window), place);
        step->setArrowType(arrow);
        step->setAutoRaise(true);
    }
    auto* month = placed(new QPushButton(u"%1, %2"_s.arg(locale.standaloneMonthName(now.month()),
                                                         QString::number(now.year())),
                                         &window),
                         {48, 232, 151, 25});
    month->setFont(designFont(u"Comic Sans MS"_s, 16, FontStyle::BoldItalic));
    setTextColor(month, QColor::fromRgb(MonthCaption));

    QTableWidget* calendar = monthGrid(&window);

    QGroupBox* mode = group({24, 371, 201, 35}, &window);
    placed(new QRadioButton(u"Menstruation"_s, mode), {8, 12, 89, 17});
    placed(new QRadioButton(u"Fertile days"_s, mode), {104, 12, 81, 17})->setChecked(true);
    // Shown in place of the goal in the menstruation mode.
    placed(new QPushButton(u"Set a new menstruation date"_s, &window), {24, 406, 201, 37})->hide();
    QGroupBox* goal = group({24, 405, 201, 41}, &window);
    placed(new QRadioButton(u"Conceive"_s, goal), {8, 12, 81, 17})->setChecked(true);
    placed(new QRadioButton(u"Avoid pregnancy"_s, goal), {88, 12, 105, 17});

    button(u"&Help"_s, ButtonPicture::Help, {24, 456, 65, 25}, &window);
    button(u"&About"_s, ButtonPicture::About, {88, 456, 65, 25}, &window);
    button(u" &Quit"_s, ButtonPicture::Quit, {152, 456, 73, 25}, &window);

    auto* status = placed(new QStatusBar(&window), {0, 496, 555, 27});
    status->setSizeGripEnabled(false);
    QLabel* panels[2] = {new QLabel(u"Click to select a date"_s, status),
                         new QLabel(u"Select a date above to display prognosis."_s, status)};
    for (QLabel* panel : panels) {
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
    }
    panels[0]->setGeometry(0, 2, 270, 23);
    panels[1]->setGeometry(270, 2, 250, 23);

    // The list panel, and the status bar's second panel, lie beyond the narrow window's
    // edge, hidden.
    auto* list = placed(new QListWidget(&window), {280, 24, 241, 425});
    QFont fixed = designFont(u"Courier New"_s, 11);
    fixed.setStyleHint(QFont::TypeWriter);
    list->setFont(fixed);
    const QList<QWidget*> beyondEdge{
        list,
        panels[1],
        button(u" &Close List"_s, ButtonPicture::Close, {288, 456, 105, 25}, &window),
        button(u" &Print List"_s, ButtonPicture::Print, {408, 456, 105, 25}, &window),
        placed(new QPushButton(u"&Export..."_s, &window), {288, 1, 105, 22}),
        placed(new QPushButton(u"Histor&y..."_s, &window), {408, 1, 105, 22})};
    for (QWidget* beyond : beyondEdge)
        beyond->hide();

    calendar->setFocus(Qt::OtherFocusReason);
    window.show();
    return QApplication::exec();
}
