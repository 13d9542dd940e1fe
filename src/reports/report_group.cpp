#include "reports/report_group.h"

namespace prestador::report {

Group::Group(const QStringList& fields, const TextStyle& style) : m_fields(fields), m_style(style) {}

Band& Group::header(double height) {
    if (!m_header) m_header = std::make_unique<Band>(BandKind::GroupHeader, qMax(0.0, height), m_style);
    else if (height >= 0) m_header->setHeight(height);
    return *m_header;
}

Band& Group::footer(double height) {
    if (!m_footer) m_footer = std::make_unique<Band>(BandKind::GroupFooter, qMax(0.0, height), m_style);
    else if (height >= 0) m_footer->setHeight(height);
    return *m_footer;
}

}  // namespace prestador::report
