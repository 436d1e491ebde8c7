#include "controls/focus_frame.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int focusFrameWidth = 2;

// Lies over the whole view, frame and lines, and draws only the frame; the mouse goes
// through it to the view.
class FrameOverlay final : public QWidget {
public:
    FrameOverlay(QAbstractItemView& view, FocusLine line)
        : QWidget(&view)
        , m_view(view)
        , m_line(line) {
        setObjectName(u"FocusFrame"_s);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
        view.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &m_view)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            // Before the view's own handling, which would make the first line current. A
            // click chooses its own line: a current line set now would scroll the list
            // under the pointer.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
                makeCurrentLine();
            setGeometry(m_view.rect());
            raise();
            show();
            break;
        case QEvent::FocusOut:
            hide();
            break;
        case QEvent::Resize:
            setGeometry(m_view.rect());
            break;
        default:
            break;
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintFocusFrame(painter, rect(), m_view.palette());
    }

private:
    void makeCurrentLine() {
        QItemSelectionModel* selection = m_view.selectionModel();
        if (!selection)
            return;
        const QModelIndexList selected = selection->selectedIndexes();
        if (!selected.isEmpty()) {
            if (selection->currentIndex() != selected.first())
                selection->setCurrentIndex(selected.first(), QItemSelectionModel::NoUpdate);
            return;
        }
        if (m_line != FocusLine::SelectCurrent)
            return;
        QModelIndex line = selection->currentIndex();
        if (!line.isValid())
            line = m_view.model()->index(0, 0, m_view.rootIndex());
        if (line.isValid())
            selection->setCurrentIndex(line, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    }

    QAbstractItemView& m_view;
    const FocusLine m_line;
};

} // namespace

void paintFocusFrame(QPainter& painter, const QRect& area, const QPalette& palette) {
    const QColor colour = palette.color(QPalette::Highlight);
    const int width = focusFrameWidth;
    painter.fillRect(QRect(area.left(), area.top(), area.width(), width), colour);
    painter.fillRect(QRect(area.left(), area.bottom() - width + 1, area.width(), width), colour);
    painter.fillRect(QRect(area.left(), area.top(), width, area.height()), colour);
    painter.fillRect(QRect(area.right() - width + 1, area.top(), width, area.height()), colour);
}

void showFocusFrame(QAbstractItemView& view, FocusLine line) {
    new FrameOverlay(view, line);
}
