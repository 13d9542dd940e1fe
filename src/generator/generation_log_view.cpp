#include "generator/generation_log_view.h"

#include "generator/generation_log.h"

#include <QHeaderView>

namespace prestador {

GenerationLogView::GenerationLogView(GenerationLog* log, QWidget* parent) : QTableView(parent), m_log(log) {
    setModel(log);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSortingEnabled(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        m_log->sortByColumn(section);
        horizontalHeader()->setSortIndicator(m_log->sortColumn(), m_log->sortOrder());
        scrollToTop();
    });
}

void GenerationLogView::autoSize() {
    for (int c = 0; c < m_log->columnCount(); ++c) {
        qsizetype longest = 0;
        for (int r = 0; r < m_log->rowCount(); ++r)
            longest = qMax(longest, m_log->data(m_log->index(r, c)).toString().size());
        const qsizetype title = GenerationLog::columnTitle(c).size();
        setColumnWidth(c, static_cast<int>(longest < title ? title * 10 : longest * 8));
    }
}

}  // namespace prestador
