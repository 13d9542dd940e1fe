#include "reports/print_context.h"

#include "reports/report_table.h"

namespace prestador::report {

PrintContext::PrintContext(Scope scope) : m_s(std::move(scope)) {}

const Value& PrintContext::value(const QString& column) const {
    static const Value none;
    if (!m_s.table || m_s.row < 0 || m_s.row >= m_s.table->rowCount()) return none;
    return m_s.table->value(m_s.row, column);
}

Decimal PrintContext::sumOver(const QString& column, Range range) const {
    Decimal total;
    if (!m_s.table) return total;
    const int c = m_s.table->indexOf(column);
    if (c < 0) return total;
    for (int r = range.begin; r < range.end && r < m_s.table->rowCount(); ++r) {
        const Value& v = m_s.table->value(r, c);
        if (!v.isNull()) total += v.toDecimal();
    }
    return total;
}

PrintContext::Range PrintContext::groupRange(const QString& group) const {
    for (const auto& [name, range] : m_s.groups) {
        if (name.compare(group, Qt::CaseInsensitive) == 0) return range;
    }
    return Range{0, m_s.table ? m_s.table->rowCount() : 0};
}

Decimal PrintContext::groupSum(const QString& group, const QString& column) const {
    return sumOver(column, groupRange(group));
}

Decimal PrintContext::reportSum(const QString& column) const {
    return sumOver(column, Range{0, m_s.table ? m_s.table->rowCount() : 0});
}

}  // namespace prestador::report
