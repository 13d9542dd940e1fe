#pragma once

#include "reports/report_band.h"

#include <QStringList>
#include <memory>

namespace prestador::report {

// A break in the rows: a new group starts whenever the value of one of its
// fields changes from one row to the next (the rows come sorted by them). Its
// header prints before the group's rows and its footer after them; sums in
// either cover the group's rows.
class Group {
public:
    Group(const QStringList& fields, const TextStyle& style);

    const QStringList& fields() const { return m_fields; }
    // The name a PrintContext knows the group by: its fields joined by ';'.
    QString name() const { return m_fields.join(QLatin1Char(';')); }

    Band& header(double height = -1);  // creates it on first use; -1 keeps the height
    Band& footer(double height = -1);
    const Band* headerBand() const { return m_header.get(); }
    const Band* footerBand() const { return m_footer.get(); }

    // Every group starts on a page of its own.
    Group& newPage(bool on = true) { m_newPage = on; return *this; }
    // The group moves to the next page when it does not fit in what is left of
    // this one (and fits on a page).
    Group& keepTogether(bool on = true) { m_keepTogether = on; return *this; }
    // The header prints again at the top of a page that continues the group.
    Group& reprintHeader(bool on = true) { m_reprintHeader = on; return *this; }

    bool startsNewPage() const { return m_newPage; }
    bool keepsTogether() const { return m_keepTogether; }
    bool reprintsHeader() const { return m_reprintHeader; }

private:
    QStringList m_fields;
    TextStyle m_style;
    std::unique_ptr<Band> m_header;
    std::unique_ptr<Band> m_footer;
    bool m_newPage = false;
    bool m_keepTogether = false;
    bool m_reprintHeader = false;
};

}  // namespace prestador::report
