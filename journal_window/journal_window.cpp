#include "journal_window/journal_window.h"

#include "controls/date_field.h"
#include "controls/dialog_parts.h"
#include "controls/push_button.h"
#include "engine/clock.h"
#include "engine/date_text.h"
#include "engine/error.h"
#include "journal/journal.h"
#include "journal/journal_words.h"
#include "journal/period_start.h"
#include "journal/temperature.h"
#include "resources/button_picture.h"
#include "services/application.h"
#include "services/message_boxes.h"
#include "widget_support/tab_order.h"
#include "widget_support/text_style.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace {

const char* const PainPlaceProperty = "painPlace";

// The words of a choice's `count` values, in their order, after an empty first entry
// that stands for nothing recorded.
template <typename Choice> QStringList choiceWords(QString (*text)(Choice), int count) {
    QStringList words{QString()};
    for (int value = 0; value < count; ++value)
        words.append(text(static_cast<Choice>(value)));
    return words;
}

template <typename Choice> std::optional<Choice> chosen(const QComboBox* box) {
    const int index = box->currentIndex();
    if (index <= 0)
        return std::nullopt;
    return static_cast<Choice>(index - 1);
}

template <typename Choice> void showChoice(QComboBox* box, std::optional<Choice> choice) {
    box->setCurrentIndex(choice ? static_cast<int>(*choice) + 1 : 0);
}

QString timeText(QTime time) {
    return QLocale().toString(time, QLocale::ShortFormat);
}

std::optional<QTime> timeFromText(const QString& text) {
    const QString typed = text.trimmed();
    for (const QString& format : {QLocale().timeFormat(QLocale::ShortFormat), u"H:mm"_s}) {
        const QTime time = QLocale().toTime(typed, format);
        if (time.isValid())
            return time;
    }
    return std::nullopt;
}

} // namespace

JournalWindow::JournalWindow(Application& app, Journal& journal, QDate day, QWidget* parent)
    //: The window's title: the diary of the user's days.
    : ProgramDialog(app.guard(), u"JournalWindow"_s, tr("Journal"), {496, 508}, parent)
    , m_app(app)
    , m_journal(journal)
    // The opener refuses a future day; should one come, the window shows today instead.
    , m_day(std::min(day, app.clock().todayDate())) {
    createControls();
    createStatusBar();
    setStatusText(generalHelp());
    connectControls();
    connectHoverTexts();
    m_app.guard().run([this] {
        showAccess();
        showDay(m_day);
    });
}

JournalWindow::~JournalWindow() {
    // The focused field loses the focus as the controls go; nothing is saved then.
    for (QLineEdit* edit : {TemperatureEdit, TemperatureTimeEdit})
        disconnect(edit, nullptr, this, nullptr);
    for (QWidget* field : std::as_const(m_fields))
        field->removeEventFilter(this);
}

void JournalWindow::createControls() {
    createDayControls();
    createFieldControls();

    AccessLbl = new QLabel(this);
    AccessLbl->setObjectName(u"AccessLbl"_s);
    AccessLbl->setGeometry(8, 422, 480, 34);
    AccessLbl->setWordWrap(true);
    AccessLbl->setTextFormat(Qt::PlainText);
    AccessLbl->hide();

    CycleChartBtn = createPushButton(this, u"CycleChartBtn"_s, tr("Cyc&le chart..."), QIcon(),
                                     {8, 462, 105, 25}, EnterKey::LeftToWindow, DefaultButton::No);
    CycleChartBtn->setToolTip(tr("Save the day and show its cycle as a chart"));
    //: The leading space parts the text from the button's picture.
    HelpBtn = createPushButton(this, u"HelpBtn"_s, tr(" &Help"), buttonPicture(ButtonPicture::Help),
                               {320, 462, 81, 25}, EnterKey::LeftToWindow, DefaultButton::No);
    HelpBtn->setToolTip(tr("More help on this window"));
    CloseBtn =
        createPushButton(this, u"CloseBtn"_s, tr(" &Close"), buttonPicture(ButtonPicture::Close),
                         {407, 462, 81, 25}, EnterKey::LeftToWindow, DefaultButton::No);
    CloseBtn->setToolTip(tr("Save the day and close this window. Return to Calendar"));

    chainTabOrder({PreviousDayBtn, DayField, NextDayBtn, BleedingBox, TemperatureEdit,
                   TemperatureTimeEdit, DisturbanceBox, MucusBox, PainBox, CrampsBox, HeadacheBox,
                   BreastsBox, BackBox, MoodBox, SexBox, NoteEdit, CycleChartBtn, HelpBtn,
                   CloseBtn});
    BleedingBox->setFocus();
}

void JournalWindow::createDayControls() {
    DayLbl = new QLabel(this);
    DayLbl->setObjectName(u"DayLbl"_s);
    DayLbl->setGeometry(8, 8, 480, 20);
    DayLbl->setTextFormat(Qt::PlainText);
    // Bold as the main window's day of today.
    DayLbl->setFont(designFont(u"MS Sans Serif"_s, 13, FontStyle::Bold));

    PreviousDayBtn = createPushButton(this, u"PreviousDayBtn"_s, tr("&Previous day"), QIcon(),
                                      {8, 34, 105, 25}, EnterKey::LeftToWindow, DefaultButton::No);
    PreviousDayBtn->setToolTip(tr("Save this day and show the day before"));

    DayField = new DateField(m_app.guard(), this);
    DayField->setObjectName(u"DayField"_s);
    DayField->setGeometry(184, 36, 113, 22);
    DayField->setMinimum(earliestShortDate());
    DayField->setMaximum(latestShortDate());
    // The window follows the field once its date is typed whole, not at every digit.
    DayField->setKeyboardTracking(false);
    DayField->setToolTip(tr("The day shown; type or pick another past day"));
    DayField->setAccessibleName(tr("Day shown"));
    DayFieldLbl = createCaption(this, u"DayFieldLbl"_s, tr("Da&y:"), {121, 39, 60, 16}, DayField);
    DayFieldLbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    NextDayBtn = createPushButton(this, u"NextDayBtn"_s, tr("&Next day"), QIcon(),
                                  {305, 34, 105, 25}, EnterKey::LeftToWindow, DefaultButton::No);
    NextDayBtn->setToolTip(tr("Save this day and show the day after"));
}

void JournalWindow::createFieldControls() {
    using Day = JournalDay;
    constexpr int captionX = 8;
    constexpr int captionWidth = 148;
    constexpr int fieldX = 160;
    constexpr int rowHeight = 28;
    int y = 72;
    const auto row = [&](QWidget* field, const QString& name, const QString& caption,
                         const QString& tooltip) {
        field->setToolTip(tooltip);
        QLabel* label =
            createCaption(this, name, caption, {captionX, y + 3, captionWidth, 16}, field);
        y += rowHeight;
        return label;
    };

    BleedingBox =
        createChoice(u"BleedingBox"_s, choiceWords(&bleedingText, 5), {fieldX, y, 160, 22});
    BleedingBox->setAccessibleName(tr("Bleeding"));
    BleedingLbl =
        row(BleedingBox, u"BleedingLbl"_s, tr("&Bleeding:"), tr("How strongly you bleed this day"));

    const TemperatureScale scale = temperatureScaleOf(QLocale());
    TemperatureEdit = new QLineEdit(this);
    TemperatureEdit->setObjectName(u"TemperatureEdit"_s);
    TemperatureEdit->setGeometry(fieldX, y, 72, 22);
    TemperatureEdit->setMaxLength(12);
    TemperatureEdit->setAccessibleName(
        tr("Basal body temperature in %1").arg(temperatureUnit(scale)));
    TemperatureEdit->setToolTip(tr("Your temperature on waking, before you get up"));
    TemperatureTimeEdit = new QLineEdit(this);
    TemperatureTimeEdit->setObjectName(u"TemperatureTimeEdit"_s);
    TemperatureTimeEdit->setGeometry(352, y, 72, 22);
    TemperatureTimeEdit->setMaxLength(12);
    TemperatureTimeEdit->setAccessibleName(tr("Time the temperature was taken"));
    TemperatureTimeEdit->setToolTip(
        tr("When you took the temperature, such as %1").arg(timeText(QTime(6, 30))));
    TemperatureTimeLbl = createCaption(this, u"TemperatureTimeLbl"_s, tr("Taken &at:"),
                                       {240, y + 3, 108, 16}, TemperatureTimeEdit);
    TemperatureTimeLbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    //: %1 is the unit, °C or °F.
    TemperatureLbl =
        row(TemperatureEdit, u"TemperatureLbl"_s,
            tr("&Temperature (%1):").arg(temperatureUnit(scale)), TemperatureEdit->toolTip());

    DisturbanceBox =
        createChoice(u"DisturbanceBox"_s, choiceWords(&disturbanceText, 4), {fieldX, y, 160, 22});
    DisturbanceBox->setAccessibleName(tr("Temperature disturbed by"));
    DisturbanceLbl =
        row(DisturbanceBox, u"DisturbanceLbl"_s, tr("&Disturbed by:"),
            tr("What may have changed the temperature; it is then left out of evaluations"));

    MucusBox = createChoice(u"MucusBox"_s, choiceWords(&mucusText, 5), {fieldX, y, 160, 22});
    MucusBox->setAccessibleName(tr("Cervical mucus"));
    MucusLbl = row(MucusBox, u"MucusLbl"_s, tr("Cervical m&ucus:"),
                   tr("What you felt or saw of the cervical mucus"));

    PainBox = createChoice(u"PainBox"_s, choiceWords(&painText, 4), {fieldX, y, 160, 22});
    PainBox->setAccessibleName(tr("Pain"));
    PainLbl = row(PainBox, u"PainLbl"_s, tr("Pa&in:"), tr("How strong the pain was"));
    // Where it hurts, on a row of its own below the pain.
    // Each as wide as its word needs, so that the four fit beside each other.
    CrampsBox =
        createPainPlace(u"CrampsBox"_s, Day::PainPlace::Cramps, tr("C&ramps"), {fieldX, y, 80, 22});
    HeadacheBox = createPainPlace(u"HeadacheBox"_s, Day::PainPlace::Headache, tr("H&eadache"),
                                  {fieldX + 84, y, 92, 22});
    BreastsBox = createPainPlace(u"BreastsBox"_s, Day::PainPlace::Breasts, tr("Brea&sts"),
                                 {fieldX + 180, y, 84, 22});
    BackBox =
        createPainPlace(u"BackBox"_s, Day::PainPlace::Back, tr("Bac&k"), {fieldX + 268, y, 60, 22});
    y += rowHeight;

    MoodBox = createChoice(u"MoodBox"_s, choiceWords(&moodText, 6), {fieldX, y, 160, 22});
    MoodBox->setAccessibleName(tr("Mood"));
    MoodLbl = row(MoodBox, u"MoodLbl"_s, tr("&Mood:"), tr("How you felt this day"));

    SexBox = createChoice(u"SexBox"_s, choiceWords(&sexText, 3), {fieldX, y, 160, 22});
    //: Intercourse, not gender.
    SexBox->setAccessibleName(tr("Sex"));
    //: Intercourse, not gender.
    SexLbl = row(SexBox, u"SexLbl"_s, tr("Se&x:"), tr("Whether you had sex, and protected or not"));

    NoteEdit = new QPlainTextEdit(this);
    NoteEdit->setObjectName(u"NoteEdit"_s);
    NoteEdit->setGeometry(captionX, y + 20, 480, 100);
    NoteEdit->setTabChangesFocus(true);
    //: The name of the field of the day's note.
    NoteEdit->setAccessibleName(tr("Note"));
    NoteEdit->setToolTip(tr("Anything else of this day, at most %1 characters")
                             .arg(QLocale().toString(JournalDay::NoteLimit)));
    NoteLbl = createCaption(this, u"NoteLbl"_s, tr("N&ote:"), {captionX, y + 2, captionWidth, 16},
                            NoteEdit);

    m_fields = {BleedingBox,
                BleedingLbl,
                TemperatureEdit,
                TemperatureLbl,
                TemperatureTimeEdit,
                TemperatureTimeLbl,
                DisturbanceBox,
                DisturbanceLbl,
                MucusBox,
                MucusLbl,
                PainBox,
                PainLbl,
                CrampsBox,
                HeadacheBox,
                BreastsBox,
                BackBox,
                MoodBox,
                MoodLbl,
                SexBox,
                SexLbl,
                NoteEdit,
                NoteLbl};
}

QComboBox* JournalWindow::createChoice(const QString& name, const QStringList& words,
                                       const QRect& place) {
    auto* box = new QComboBox(this);
    box->setObjectName(name);
    box->setGeometry(place);
    box->addItems(words);
    return box;
}

QCheckBox* JournalWindow::createPainPlace(const QString& name, JournalDay::PainPlace place,
                                          const QString& caption, const QRect& geometry) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setProperty(PainPlaceProperty, static_cast<int>(place));
    //: %1 names where it hurts: cramps, headache, breasts or back.
    box->setToolTip(tr("Pain: %1").arg(painPlaceText(place)));
    return box;
}

void JournalWindow::connectControls() {
    const ErrorGuard& guard = m_app.guard();
    connect(PreviousDayBtn, &QPushButton::clicked, this,
            guard.slot([this] { PreviousDayBtnClick(); }));
    connect(NextDayBtn, &QPushButton::clicked, this, guard.slot([this] { NextDayBtnClick(); }));
    DayField->OnChange = [this] { DayFieldChange(); };
    // Enter takes the typed day; no button of the window is clicked by it, so that Enter
    // in a field never moves to another day.
    DayField->OnEnter = [this] { DayFieldChange(); };
    // The choices are saved when they are left, not at each value the arrow keys pass;
    // the texts when they are left or Enter takes them.
    for (QWidget* field : std::initializer_list<QWidget*>{
             BleedingBox, DisturbanceBox, MucusBox, PainBox, CrampsBox, HeadacheBox, BreastsBox,
             BackBox, MoodBox, SexBox, NoteEdit})
        field->installEventFilter(this);
    for (QLineEdit* edit : {TemperatureEdit, TemperatureTimeEdit})
        connect(edit, &QLineEdit::editingFinished, this, guard.slot([this] { FieldChange(); }));
    connect(NoteEdit, &QPlainTextEdit::textChanged, this, guard.slot([this] { NoteChange(); }));
    connect(CycleChartBtn, &QPushButton::clicked, this,
            guard.slot([this] { CycleChartBtnClick(); }));
    connect(HelpBtn, &QPushButton::clicked, this, guard.slot([this] { HelpBtnClick(); }));
    connect(CloseBtn, &QPushButton::clicked, this, guard.slot([this] { CloseBtnClick(); }));
}

void JournalWindow::connectHoverTexts() {
    const QString dayHelp = tr("The day shown; a day in the future cannot be chosen");
    const QString bleedingHelp =
        tr("None, spotting, light, medium or heavy; leave it empty when you do not know");
    const QString temperatureHelp =
        tr("Your basal body temperature in %1, taken on waking before you get up")
            .arg(temperatureUnit(temperatureScaleOf(QLocale())));
    const QString timeHelp = tr("The time you took the temperature");
    const QString disturbanceHelp =
        tr("Illness, alcohol, a short or broken sleep: the reading is then left out");
    const QString mucusHelp = tr("Dry, nothing felt or seen, moist, creamy, or clear and stretchy");
    const QString painHelp = tr("How strong the pain was; tick below where it hurt");
    const QString moodHelp = tr("How you felt this day");
    const QString sexHelp = tr("None, protected or unprotected");
    const QString noteHelp = tr("Anything else of this day, as plain text");
    watchHover({
        {DayLbl, dayHelp},
        {PreviousDayBtn, tr("Save this day and show the day before")},
        {DayFieldLbl, dayHelp},
        {DayField, dayHelp},
        {DayField->findChild<QLineEdit*>(), dayHelp},
        {NextDayBtn, tr("Save this day and show the day after, up to today")},
        {BleedingLbl, bleedingHelp},
        {BleedingBox, bleedingHelp},
        {TemperatureLbl, temperatureHelp},
        {TemperatureEdit, temperatureHelp},
        {TemperatureTimeLbl, timeHelp},
        {TemperatureTimeEdit, timeHelp},
        {DisturbanceLbl, disturbanceHelp},
        {DisturbanceBox, disturbanceHelp},
        {MucusLbl, mucusHelp},
        {MucusBox, mucusHelp},
        {PainLbl, painHelp},
        {PainBox, painHelp},
        {CrampsBox, tr("Cramps in the belly")},
        {HeadacheBox, tr("A headache")},
        {BreastsBox, tr("Tender or painful breasts")},
        {BackBox, tr("Back pain")},
        {MoodLbl, moodHelp},
        {MoodBox, moodHelp},
        {SexLbl, sexHelp},
        {SexBox, sexHelp},
        {NoteLbl, noteHelp},
        {NoteEdit->viewport(), noteHelp},
        {AccessLbl, tr("Why the journal cannot be changed")},
        {CycleChartBtn,
         tr("Save this day and show its cycle's temperatures, bleeding and mucus as a "
            "chart")},
        {HelpBtn, tr("More help on this window")},
        {CloseBtn, tr("Save the day and close this window. Return to Calendar")},
    });
}

void JournalWindow::showAccess() {
    const Journal::Status& status = m_journal.open();
    m_writable = status.access == Journal::Access::Writable;
    AccessLbl->setText(status.reason);
    AccessLbl->setVisible(!m_writable);
    for (QWidget* field : std::as_const(m_fields))
        field->setEnabled(m_writable);
}

void JournalWindow::showDay(QDate date) {
    const JournalDay entry = m_journal.day(date);
    m_day = date;
    m_stored = entry;
    m_refusedValues.clear();
    DayLbl->setText(QLocale().toString(date, QLocale::LongFormat));
    DayField->setDate(date);
    showEntry(entry);
}

void JournalWindow::showEntry(const JournalDay& entry) {
    showChoice(BleedingBox, entry.bleeding);
    const TemperatureScale scale = temperatureScaleOf(QLocale());
    TemperatureEdit->setText(
        entry.temperature ? temperatureNumber(*entry.temperature, scale, QLocale()) : QString());
    TemperatureTimeEdit->setText(entry.temperatureTime ? timeText(*entry.temperatureTime)
                                                       : QString());
    showChoice(DisturbanceBox, entry.disturbance);
    showChoice(MucusBox, entry.mucus);
    showChoice(PainBox, entry.pain);
    for (QCheckBox* box : {CrampsBox, HeadacheBox, BreastsBox, BackBox}) {
        const auto place =
            static_cast<JournalDay::PainPlace>(box->property(PainPlaceProperty).toInt());
        box->setChecked(entry.painPlaces.testFlag(place));
    }
    showChoice(MoodBox, entry.mood);
    showChoice(SexBox, entry.sex);
    NoteEdit->setPlainText(entry.note);
}

JournalDay JournalWindow::shownEntry() const {
    JournalDay entry;
    entry.bleeding = chosen<JournalDay::Bleeding>(BleedingBox);

    const QLocale locale;
    const TemperatureScale scale = temperatureScaleOf(locale);
    const QString temperature = TemperatureEdit->text().trimmed();
    // The stored reading as it was shown stays as it is, whatever a round trip through
    // the other scale would make of it.
    if (m_stored.temperature &&
        temperature == temperatureNumber(*m_stored.temperature, scale, locale)) {
        entry.temperature = m_stored.temperature;
    } else if (!temperature.isEmpty()) {
        entry.temperature = temperatureFromText(temperature, scale, locale);
        if (!entry.temperature) {
            //: %1 is the typed text in quotes, %2 to %3 the range of a reading, %4 its unit.
            throw Error(tr("The temperature %1 is not a reading from %2 to %3 %4; nothing of the "
                           "day was saved")
                            .arg(quotedValue(temperature),
                                 temperatureNumber(JournalDay::LowestTemperature, scale, locale),
                                 temperatureNumber(JournalDay::HighestTemperature, scale, locale),
                                 temperatureUnit(scale)));
        }
    }

    const QString time = TemperatureTimeEdit->text().trimmed();
    if (m_stored.temperatureTime && time == timeText(*m_stored.temperatureTime)) {
        entry.temperatureTime = m_stored.temperatureTime;
    } else if (!time.isEmpty()) {
        entry.temperatureTime = timeFromText(time);
        if (!entry.temperatureTime) {
            //: %1 is the typed text in quotes, %2 a time of day.
            throw Error(tr("The time %1 is not a time of day such as %2; nothing of the day was "
                           "saved")
                            .arg(quotedValue(time), timeText(QTime(6, 30))));
        }
    }

    entry.disturbance = chosen<JournalDay::Disturbance>(DisturbanceBox);
    entry.mucus = chosen<JournalDay::Mucus>(MucusBox);
    entry.pain = chosen<JournalDay::Pain>(PainBox);
    for (const QCheckBox* box : {CrampsBox, HeadacheBox, BreastsBox, BackBox}) {
        if (box->isChecked())
            entry.painPlaces |=
                static_cast<JournalDay::PainPlace>(box->property(PainPlaceProperty).toInt());
    }
    entry.mood = chosen<JournalDay::Mood>(MoodBox);
    entry.sex = chosen<JournalDay::Sex>(SexBox);
    entry.note = NoteEdit->toPlainText();
    return entry;
}

QStringList JournalWindow::shownValues() const {
    QStringList values{TemperatureEdit->text(), TemperatureTimeEdit->text(),
                       NoteEdit->toPlainText()};
    for (const QComboBox* box : {BleedingBox, DisturbanceBox, MucusBox, PainBox, MoodBox, SexBox})
        values.append(QString::number(box->currentIndex()));
    for (const QCheckBox* box : {CrampsBox, HeadacheBox, BreastsBox, BackBox})
        values.append(box->isChecked() ? u"1"_s : u"0"_s);
    return values;
}

void JournalWindow::saveShown() {
    if (!m_writable)
        return;
    // What could not be saved is not tried again as each field is left, only when the
    // user changes it or asks for another day or the end.
    m_refusedValues = shownValues();
    const JournalDay entry = shownEntry();
    if (entry == m_stored) {
        m_refusedValues.clear();
        return;
    }
    m_journal.save(m_day, entry);
    m_refusedValues.clear();
    const JournalDay replaced = std::exchange(m_stored, entry);
    m_journalChanged = true;
    askForPeriodStart(replaced, entry);
}

void JournalWindow::askForPeriodStart(const JournalDay& replaced, const JournalDay& saved) {
    if (!LastMenstruation || !OnPeriodStart)
        return;
    if (saved.bleeding == replaced.bleeding)
        return;
    const BleedingChange change{.day = m_day,
                                .replaced = replaced.bleeding,
                                .saved = saved.bleeding,
                                .previousDay = m_journal.day(m_day.addDays(-1)).bleeding};
    if (!suggestsPeriodStart(change, LastMenstruation()))
        return;
    const QMessageBox::StandardButton answer = m_app.boxes().ask(
        tr("A new period"),
        tr("Is %1 the first day of your last menstruation?").arg(shortDateText(m_day)),
        QMessageBox::Question, QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes)
        OnPeriodStart(m_day);
}

void JournalWindow::moveTo(QDate date) {
    if (date == m_day || date < earliestShortDate() || date > latestShortDate())
        return;
    if (m_app.refusedFutureDate(date))
        return;
    saveShown();
    showDay(date);
}

void JournalWindow::PreviousDayBtnClick() {
    moveTo(m_day.addDays(-1));
}

void JournalWindow::NextDayBtnClick() {
    moveTo(m_day.addDays(1));
}

void JournalWindow::DayFieldChange() {
    const QDate date = DayField->date();
    try {
        moveTo(date);
    } catch (...) {
        // The field goes back to the day the window still shows.
        DayField->setDate(m_day);
        throw;
    }
    if (m_day != date)
        DayField->setDate(m_day);
}

void JournalWindow::FieldChange() {
    if (!m_refusedValues.isEmpty() && shownValues() == m_refusedValues)
        return;
    saveShown();
}

void JournalWindow::NoteChange() {
    const QString text = NoteEdit->toPlainText();
    if (text.size() <= JournalDay::NoteLimit)
        return;
    // What went beyond the limit was just typed or pasted before the cursor.
    QTextCursor cursor = NoteEdit->textCursor();
    const int excess = static_cast<int>(
        std::min<qsizetype>(text.size() - JournalDay::NoteLimit, cursor.position()));
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, excess);
    cursor.removeSelectedText();
    if (NoteEdit->toPlainText().size() > JournalDay::NoteLimit)
        NoteEdit->setPlainText(NoteEdit->toPlainText().left(JournalDay::NoteLimit));
    setStatusText(
        tr("A note holds at most %1 characters").arg(QLocale().toString(JournalDay::NoteLimit)));
}

void JournalWindow::CycleChartBtnClick() {
    saveShown();
    if (OnOpenCycleChart)
        OnOpenCycleChart(m_day);
}

void JournalWindow::HelpBtnClick() {
    m_app.HelpContext(HelpTopicId::Journal);
}

void JournalWindow::CloseBtnClick() {
    close();
}

void JournalWindow::done(int result) {
    bool saved = false;
    m_app.guard().run([this, &saved] {
        saveShown();
        saved = true;
    });
    if (!saved) {
        const QMessageBox::StandardButton answer = m_app.boxes().ask(
            m_app.title(), tr("The day could not be saved. Close the journal without its changes?"),
            QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
    }
    ProgramDialog::done(result);
}

bool JournalWindow::eventFilter(QObject* watched, QEvent* event) {
    // Watching the choices and the note: each is saved when the focus moves on to another
    // control, not for a box or menu that takes the focus for a moment.
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            m_app.guard().run([this] { FieldChange(); });
    }
    return ProgramDialog::eventFilter(watched, event);
}
