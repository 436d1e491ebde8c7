#include "tests/translations/shown_texts.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyleOption>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

QString pathOf(const QWidget& control, const QWidget& window) {
    QStringList steps;
    for (const QWidget* step = &control; step && step != &window; step = step->parentWidget()) {
        if (!step->objectName().isEmpty()) {
            steps.prepend(step->objectName());
            continue;
        }
        const QWidget* parent = step->parentWidget();
        const QList<QWidget*> siblings =
            parent ? parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly) : QList<QWidget*>{};
        steps.prepend(QString::fromLatin1(step->metaObject()->className()) + u'[' +
                      QString::number(siblings.indexOf(step)) + u']');
    }
    return steps.join(u'/');
}

// A caption as it is drawn: each accelerator's '&' left out, "&&" a single '&'.
QString drawnCaption(QString caption) {
    static const QRegularExpression marker(u"&(.)"_s);
    return caption.replace(marker, u"\\1"_s);
}

int widestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

QString room(int needed, int had) {
    return u"needs %1 px, has %2 px"_s.arg(needed).arg(had);
}

class Collector {
public:
    explicit Collector(QWidget& window)
        : m_window(window) {}

    QList<ShownText> collect() {
        add(m_window, u"window title"_s, m_window.windowTitle());
        for (QWidget* control : m_window.findChildren<QWidget*>()) {
            if (control->isVisibleTo(&m_window) && !control->isWindow())
                addControl(*control);
        }
        add(m_window, u"tool tip"_s, m_window.toolTip());
        add(m_window, u"accessible name"_s, m_window.accessibleName());
        add(m_window, u"accessible description"_s, m_window.accessibleDescription());
        addHoverTexts();
        return m_texts;
    }

    ShownText collect(const QLabel& label) {
        addLabel(label);
        return m_texts.value(0);
    }

private:
    ShownText& add(const QWidget& control, const QString& role, const QString& text) {
        static ShownText ignored;
        if (text.trimmed().isEmpty())
            return ignored;
        m_texts.append({m_window.objectName(), pathOf(control, m_window), role, text, true, {}});
        return m_texts.last();
    }

    void fitsIn(ShownText& shown, int needed, int had) {
        if (needed > had && !shown.text.isEmpty()) {
            shown.fits = false;
            shown.room = room(needed, had);
        }
    }

    void addControl(const QWidget& control) {
        add(control, u"tool tip"_s, control.toolTip());
        add(control, u"status tip"_s, control.statusTip());
        add(control, u"what's this"_s, control.whatsThis());
        add(control, u"accessible name"_s, control.accessibleName());
        add(control, u"accessible description"_s, control.accessibleDescription());
        if (const auto* label = qobject_cast<const QLabel*>(&control))
            addLabel(*label);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
            addButton(*button);
        else if (const auto* group = qobject_cast<const QGroupBox*>(&control))
            addGroup(*group);
        else if (const auto* combo = qobject_cast<const QComboBox*>(&control))
            addCombo(*combo);
        else if (const auto* field = qobject_cast<const QLineEdit*>(&control))
            add(*field, u"placeholder"_s, field->placeholderText());
        else if (const auto* view = qobject_cast<const QAbstractItemView*>(&control);
                 view && !qobject_cast<const QHeaderView*>(view))
            addItems(*view);
        else if (const auto* chartView = qobject_cast<const QChartView*>(&control))
            addChart(*chartView);
    }

    // What the status bar shows while the mouse rests on each control.
    void addHoverTexts() {
        QList<QLabel*> panels;
        for (const QStatusBar* bar : m_window.findChildren<QStatusBar*>())
            panels += bar->findChildren<QLabel*>();
        for (QWidget* control : m_window.findChildren<QWidget*>()) {
            if (!control->isVisibleTo(&m_window) || control->isWindow() ||
                control->rect().isEmpty())
                continue;
            QStringList before;
            for (const QLabel* panel : std::as_const(panels))
                before.append(panel->text());
            QTest::mouseMove(control);
            for (qsizetype index = 0; index < panels.size(); ++index) {
                if (panels[index]->text() != before[index])
                    addLabel(*panels[index], u"hover text of "_s + pathOf(*control, m_window));
            }
        }
    }

    void addLabel(const QLabel& label, const QString& role = u"text"_s) {
        ShownText& shown = add(label, role, label.text());
        if (label.wordWrap())
            fitsIn(shown, label.heightForWidth(label.width()), label.height());
        else
            fitsIn(shown, label.sizeHint().width(), label.width());
        // A dialog's label draws its letters narrower where the stand-in font runs wide;
        // a translation may ask that no more than the English texts do.
        constexpr int NarrowestStretch = 96;
        if (const int stretch = label.font().stretch();
            stretch != 0 && stretch < NarrowestStretch) {
            shown.fits = false;
            shown.room = u"drawn at %1% of its font's width"_s.arg(stretch);
        }
        if (shown.fits)
            isUncovered(shown, label);
    }

    // A label sized to its text can still run beyond its window's edge or under a control
    // beside it: where its text stands must lie in its parent, clear of the controls above it.
    void isUncovered(ShownText& shown, const QLabel& label) {
        const QWidget* parent = label.parentWidget();
        if (!parent || shown.text.isEmpty())
            return;
        const QRect text =
            (label.wordWrap()
                 ? label.rect()
                 : QStyle::alignedRect(label.layoutDirection(), label.alignment(),
                                       label.sizeHint().boundedTo(label.size()), label.rect()))
                .translated(label.pos());
        if (!parent->rect().contains(text)) {
            shown.fits = false;
            shown.room = u"reaches beyond its window's edge"_s;
            return;
        }
        const QObjectList siblings = parent->children();
        for (qsizetype index = siblings.indexOf(&label) + 1; index < siblings.size(); ++index) {
            const auto* above = qobject_cast<const QWidget*>(siblings[index]);
            if (above && above->isVisibleTo(&m_window) && !above->isWindow() &&
                above->geometry().intersects(text)) {
                shown.fits = false;
                shown.room = u"lies under "_s + pathOf(*above, m_window);
                return;
            }
        }
    }

    void addButton(const QAbstractButton& button) {
        ShownText& shown = add(button, u"text"_s, button.text());
        const QString drawn = drawnCaption(button.text());
        int needed = widestLine(button.fontMetrics(), drawn);
        if (!button.icon().isNull())
            needed += button.iconSize().width() + 4;
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = drawn;
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QRadioButton*>(&button))
            contents = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<const QCheckBox*>(&button))
            contents = QStyle::SE_CheckBoxContents;
        else if (!qobject_cast<const QPushButton*>(&button))
            return;
        fitsIn(shown, needed, button.style()->subElementRect(contents, &option, &button).width());
    }

    void addGroup(const QGroupBox& group) {
        ShownText& shown = add(group, u"title"_s, group.title());
        // The frame's line runs on beside the title; a title reaching the far edge is cut.
        const int margin =
            2 * group.style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &group);
        fitsIn(shown, group.fontMetrics().horizontalAdvance(drawnCaption(group.title())) + margin,
               group.width());
    }

    void addCombo(const QComboBox& combo) {
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        option.editable = combo.isEditable();
        const int field =
            combo.style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo)
                .width();
        for (int row = 0; row < combo.count(); ++row) {
            ShownText& shown = add(combo, u"item %1"_s.arg(row), combo.itemText(row));
            fitsIn(shown, combo.fontMetrics().horizontalAdvance(combo.itemText(row)), field);
        }
    }

    void addItems(const QAbstractItemView& view) {
        const QAbstractItemModel* model = view.model();
        if (!model)
            return;
        const QHeaderView* header = nullptr;
        if (const auto* table = qobject_cast<const QTableView*>(&view))
            header = table->horizontalHeader();
        else if (const auto* tree = qobject_cast<const QTreeView*>(&view))
            header = tree->header();
        if (header && header->isHidden())
            header = nullptr;
        if (header) {
            // Columns wider than the view together hide the last behind a scroll bar.
            QStringList titles;
            for (int column = 0; column < model->columnCount(); ++column)
                titles.append(model->headerData(column, Qt::Horizontal).toString());
            ShownText& columns = add(view, u"columns"_s, titles.join(u" | "_s));
            fitsIn(columns, header->length(), view.viewport()->width());
        }
        const int margins =
            2 * view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 2;
        for (int column = 0; column < model->columnCount(); ++column) {
            if (header && header->isSectionHidden(column))
                continue;
            ShownText& title = add(view, u"header %1"_s.arg(column),
                                   model->headerData(column, Qt::Horizontal).toString());
            const int width = header ? header->sectionSize(column) : view.viewport()->width();
            if (header)
                fitsIn(title, header->sectionSizeHint(column), width);
            for (int row = 0; row < model->rowCount(); ++row) {
                const QString text = model->index(row, column).data().toString();
                ShownText& cell = add(view, u"item %1,%2"_s.arg(row).arg(column), text);
                fitsIn(cell, view.fontMetrics().horizontalAdvance(text) + margins, width);
            }
        }
    }

    void addChart(const QChartView& view) {
        const QChart* chart = view.chart();
        if (!chart)
            return;
        add(view, u"chart title"_s, chart->title());
        for (const QAbstractAxis* axis : chart->axes()) {
            add(view, u"axis title"_s, axis->titleText());
            if (auto* categories =
                    qobject_cast<QBarCategoryAxis*>(const_cast<QAbstractAxis*>(axis))) {
                for (const QString& category : categories->categories())
                    add(view, u"axis category"_s, category);
            }
        }
        for (const QAbstractSeries* series : chart->series())
            add(view, u"series"_s, series->name());
    }

    QWidget& m_window;
    QList<ShownText> m_texts;
};

} // namespace

QList<ShownText> shownTexts(QWidget& window) {
    return Collector(window).collect();
}

ShownText shownLabel(QWidget& window, const QLabel& label) {
    return Collector(window).collect(label);
}

QList<std::pair<QChar, QString>> accelerators(const QWidget& window) {
    static const QRegularExpression marker(u"&([^&])"_s);
    QList<std::pair<QChar, QString>> found;
    const auto addCaption = [&](const QWidget& control, const QString& caption) {
        QString rest = caption;
        rest.replace(u"&&"_s, QString());
        if (const QRegularExpressionMatch match = marker.match(rest); match.hasMatch())
            found.append({match.captured(1).at(0).toLower(), pathOf(control, window)});
    };
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || control->isWindow())
            continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            addCaption(*button, button->text());
        else if (const auto* label = qobject_cast<const QLabel*>(control); label && label->buddy())
            addCaption(*label, label->text());
        else if (const auto* group = qobject_cast<const QGroupBox*>(control))
            addCaption(*group, group->title());
    }
    return found;
}
