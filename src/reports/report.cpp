#include "reports/report.h"

namespace prestador::report {

Report::Report() : m_printedAt(QDateTime::currentDateTime()) {}
Report::Report(const PageSetup& page) : m_page(page), m_printedAt(QDateTime::currentDateTime()) {}
Report::~Report() = default;
Report::Report(Report&&) noexcept = default;
Report& Report::operator=(Report&&) noexcept = default;

Report& Report::setFont(const QString& family, double points) {
    m_style.family = family;
    m_style.size = points;
    return *this;
}

Band& Report::ensure(std::unique_ptr<Band>& slot, BandKind kind, double height) {
    if (!slot) slot = std::make_unique<Band>(kind, qMax(0.0, height), m_style);
    else if (height >= 0) slot->setHeight(height);
    return *slot;
}

Band& Report::title(double height) { return ensure(m_title, BandKind::Title, height); }
Band& Report::pageHeader(double height) { return ensure(m_pageHeader, BandKind::PageHeader, height); }
Band& Report::columnHeader(double height) { return ensure(m_columnHeader, BandKind::ColumnHeader, height); }
Band& Report::detail(double height) { return ensure(m_detail, BandKind::Detail, height); }
Band& Report::summary(double height) { return ensure(m_summary, BandKind::Summary, height); }
Band& Report::pageFooter(double height) { return ensure(m_pageFooter, BandKind::PageFooter, height); }

Group& Report::group(const QStringList& fields) {
    for (auto& g : m_groups) {
        if (g->fields().join(QLatin1Char(';')).compare(fields.join(QLatin1Char(';')), Qt::CaseInsensitive) == 0)
            return *g;
    }
    m_groups.push_back(std::make_unique<Group>(fields, m_style));
    return *m_groups.back();
}

Report& Report::addSection(std::shared_ptr<const Report> section) {
    m_sections.push_back(std::move(section));
    return *this;
}

const Band* Report::band(BandKind kind) const {
    switch (kind) {
    case BandKind::Title: return m_title.get();
    case BandKind::PageHeader: return m_pageHeader.get();
    case BandKind::ColumnHeader: return m_columnHeader.get();
    case BandKind::Detail: return m_detail.get();
    case BandKind::Summary: return m_summary.get();
    case BandKind::PageFooter: return m_pageFooter.get();
    case BandKind::GroupHeader:
    case BandKind::GroupFooter: break;
    }
    return nullptr;
}

}  // namespace prestador::report
