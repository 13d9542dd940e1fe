#include "reports/report_layout.h"

#include "reports/report.h"
#include "reports/text_measure.h"

#include <algorithm>
#include <optional>

namespace prestador::report {

namespace {

constexpr double Eps = 1e-6;
const QColor MoneyGreen(0xC0, 0xDC, 0xC0);

struct FlowEntry {
    enum class Type { Band, GroupBegin, GroupEnd };
    Type type = Type::Band;
    LaidBand band;
    const Group* group = nullptr;
    int firstRow = -1;
};

using OpenGroups = std::vector<std::pair<QString, PrintContext::Range>>;

// Resolves the bands of one report over one table: texts formatted, events
// run, wrapped text broken into lines, sub-reports laid out inside their band.
class Resolver {
public:
    Resolver(const Report& report, const ReportTable& table, TextMeasure& measure, const QDateTime& printedAt,
             double width)
        : m_report(report), m_table(table), m_measure(measure), m_printedAt(printedAt), m_width(width) {}

    const Report& report() const { return m_report; }
    double width() const { return m_width; }
    int rowCount() const { return m_table.rowCount(); }

    std::optional<LaidBand> resolve(const Band* band, int row, PrintContext::Range range, const OpenGroups& open,
                                    int page = 0) {
        if (!band || !band->isVisible()) return std::nullopt;
        PrintContext::Scope scope;
        scope.table = &m_table;
        scope.row = row;
        scope.band = range;
        scope.groups = open;
        scope.page = page;
        scope.printedAt = m_printedAt;
        const PrintContext ctx(std::move(scope));

        BandEvent be(ctx);
        if (band->beforePrintHandler()) band->beforePrintHandler()(be);
        if (!be.visible) return std::nullopt;

        LaidBand lb;
        lb.kind = band->kind();
        lb.row = row;
        double bottom = band->height();
        std::vector<size_t> stretching;
        for (const ReportElement& e : band->elements()) {
            const size_t before = lb.items.size();
            bottom = qMax(bottom, element(e, ctx, be, lb));
            if (e.stretch) {
                for (size_t i = before; i < lb.items.size(); ++i) stretching.push_back(i);
            }
        }
        lb.height = bottom;
        for (size_t i : stretching) {
            PageItem& it = lb.items[i];
            if (it.kind == PageItem::Kind::Line) {
                if (it.line.y1() > it.line.y2()) it.line.setP1(QPointF(it.line.x1(), bottom));
                else it.line.setP2(QPointF(it.line.x2(), bottom));
            } else {
                it.rect.setBottom(bottom);
            }
        }
        return lb;
    }

    // The body of the report: group headers, rows, group footers, summary.
    std::vector<FlowEntry> flow() {
        std::vector<FlowEntry> out;
        OpenGroups open;
        int shade = 0;
        const Band* detail = m_report.band(BandKind::Detail);
        const auto& groups = m_report.groups();
        const int n = m_table.rowCount();

        std::function<void(size_t, int, int)> walk = [&](size_t level, int begin, int end) {
            if (level == groups.size()) {
                for (int r = begin; r < end; ++r) {
                    auto lb = resolve(detail, r, {0, r + 1}, open);
                    if (!lb) continue;
                    if (detail->isShaded()) {
                        const bool green = (shade++ % 2 == 0) == detail->shadeStartsGreen();
                        PageItem bg;
                        bg.kind = PageItem::Kind::Box;
                        bg.rect = QRectF(0, 0, m_width, lb->height);
                        bg.fill = green ? MoneyGreen : QColor(Qt::white);
                        lb->items.insert(lb->items.begin(), bg);
                    }
                    out.push_back(FlowEntry{FlowEntry::Type::Band, std::move(*lb), nullptr, r});
                }
                return;
            }
            const Group& g = *groups[level];
            for (int i = begin; i < end;) {
                int j = i + 1;
                while (j < end && sameGroup(g, i, j)) ++j;
                open.push_back({g.name(), {i, j}});
                out.push_back(FlowEntry{FlowEntry::Type::GroupBegin, {}, &g, i});
                if (auto h = resolve(g.headerBand(), i, {i, j}, open)) {
                    h->groupLevel = static_cast<int>(level);
                    out.push_back(FlowEntry{FlowEntry::Type::Band, std::move(*h), &g, i});
                }
                walk(level + 1, i, j);
                if (auto f = resolve(g.footerBand(), j - 1, {i, j}, open)) {
                    f->groupLevel = static_cast<int>(level);
                    out.push_back(FlowEntry{FlowEntry::Type::Band, std::move(*f), &g, j - 1});
                }
                out.push_back(FlowEntry{FlowEntry::Type::GroupEnd, {}, &g, i});
                open.pop_back();
                i = j;
            }
        };
        if (n > 0) walk(0, 0, n);
        if (auto s = resolve(m_report.band(BandKind::Summary), n - 1, {0, n}, open))
            out.push_back(FlowEntry{FlowEntry::Type::Band, std::move(*s), nullptr, n - 1});
        return out;
    }

    PrintContext::Range all() const { return {0, m_table.rowCount()}; }

private:
    bool sameGroup(const Group& g, int a, int b) const {
        for (const QString& f : g.fields()) {
            if (!ReportTable::sameKey(m_table.value(a, f), m_table.value(b, f))) return false;
        }
        return true;
    }

    // Lays out one element into the band; returns the bottom it reaches.
    double element(const ReportElement& e, const PrintContext& ctx, const BandEvent& be, LaidBand& lb) {
        bool visible = e.visible;
        if (!e.name.isEmpty()) {
            auto v = be.visibility().find(e.name);
            if (v != be.visibility().end()) visible = v->second;
        }
        using K = ReportElement::Kind;
        switch (e.kind) {
        case K::Line: {
            if (!visible) return 0;
            PageItem it;
            it.kind = PageItem::Kind::Line;
            it.line = e.line;
            if (it.line.x2() < 0) it.line.setP2(QPointF(m_width, it.line.y2()));
            it.rect = QRectF(it.line.p1(), it.line.p2()).normalized();
            it.penWidth = e.penWidth;
            it.penColor = e.penColor;
            it.name = e.name;
            lb.items.push_back(it);
            return qMax(it.line.y1(), it.line.y2());
        }
        case K::Box: {
            if (!visible) return 0;
            PageItem it;
            it.kind = PageItem::Kind::Box;
            it.rect = e.rect;
            it.penWidth = e.penWidth;
            it.penColor = e.penColor;
            it.fill = e.fill;
            it.name = e.name;
            lb.items.push_back(it);
            return e.rect.bottom();
        }
        case K::Image: {
            if (!visible) return 0;
            PageItem it;
            it.kind = PageItem::Kind::Image;
            it.rect = e.rect;
            it.image = e.column.isEmpty() ? e.image : QImage::fromData(ctx.value(e.column).toBytes());
            it.name = e.name;
            if (!it.image.isNull()) lb.items.push_back(it);
            return e.rect.bottom();
        }
        case K::SubReport:
            if (!visible || !e.subReport) return 0;
            lb.breakable = true;
            return subReport(e, ctx, lb);
        default:
            break;
        }

        Value value;
        QString text;
        switch (e.kind) {
        case K::Label: value = e.text; text = e.text; break;
        case K::Field: value = ctx.value(e.column); break;
        case K::Calculated: value = e.calculation ? e.calculation(ctx) : Value(); break;
        case K::Sum: value = sum(e, ctx); break;
        case K::Count: value = ctx.count(); break;
        case K::PrintDate: text = m_printedAt.toString(e.text); value = text; break;
        case K::PageNumber: text = e.text; break;
        default: break;
        }
        if (e.kind != K::Label && e.kind != K::PrintDate && e.kind != K::PageNumber) text = e.format.format(value);
        if (!e.name.isEmpty()) {
            auto t = be.texts().find(e.name);
            if (t != be.texts().end()) text = t->second;
        }
        ElementEvent ev{ctx, e.name, value, text, visible, e.style};
        if (e.beforePrint) e.beforePrint(ev);
        if (!ev.visible) return 0;

        PageItem proto;
        proto.kind = PageItem::Kind::Text;
        proto.style = ev.style;
        proto.name = e.name;
        proto.value = e.kind == K::Label || e.kind == K::PrintDate ? Value(ev.text) : ev.value;
        if (ev.text != text) proto.value = ev.text;  // an event's own text is what the sheet shows
        if (e.format.isNumber() || e.format.isDate()) proto.sheetFormat = e.format.spreadsheetFormat();
        if (e.kind == K::PageNumber) {
            proto.pagePattern = ev.text;
            proto.pageNumberFormat = e.format.kind() == DisplayFormat::Kind::Number ? e.format.source() : QString();
        }
        const double lh = m_measure.lineHeight(ev.style);
        if (ev.style.wrap) {
            const auto lines = m_measure.wrap(ev.text, ev.style, e.rect.width());
            double y = e.rect.top();
            for (const auto& line : lines) {
                PageItem it = proto;
                it.text = line.text;
                it.rect = QRectF(e.rect.left(), y, e.rect.width(), lh);
                it.justifyLine = ev.style.justify && !line.paragraphEnd;
                lb.items.push_back(std::move(it));
                y += lh;
            }
            return qMax(e.rect.bottom(), y);
        }
        double y = e.rect.top();
        if (e.rect.height() > lh) {
            if (ev.style.align & Qt::AlignVCenter) y += (e.rect.height() - lh) / 2;
            else if (ev.style.align & Qt::AlignBottom) y = e.rect.bottom() - lh;
        }
        PageItem it = std::move(proto);
        it.text = ev.text;
        it.rect = QRectF(e.rect.left(), y, e.rect.width(), lh);
        lb.items.push_back(std::move(it));
        return qMax(e.rect.bottom(), y + lh);
    }

    Decimal sum(const ReportElement& e, const PrintContext& ctx) const {
        switch (e.sumScope) {
        case ReportElement::SumScope::Report: return ctx.reportSum(e.column);
        case ReportElement::SumScope::Running: {
            const int from = e.resetGroup.isEmpty() ? 0 : ctx.groupRange(e.resetGroup).begin;
            return ctx.sumOver(e.column, {from, ctx.row() + 1});
        }
        case ReportElement::SumScope::Band: break;
        }
        return ctx.sum(e.column);
    }

    double subReport(const ReportElement& e, const PrintContext& ctx, LaidBand& lb) {
        const Report& child = *e.subReport;
        ReportTable rows = child.data();
        if (!e.linkMaster.isEmpty()) {
            std::vector<Value> keys;
            for (const QString& c : e.linkMaster) keys.push_back(ctx.value(c));
            rows = child.data().where(e.linkDetail, keys);
        }
        Resolver inner(child, rows, m_measure, m_printedAt, e.rect.width());
        std::vector<LaidBand> block;
        if (auto t = inner.resolve(child.band(BandKind::Title), rows.isEmpty() ? -1 : 0, inner.all(), {}))
            block.push_back(std::move(*t));
        if (auto c = inner.resolve(child.band(BandKind::ColumnHeader), rows.isEmpty() ? -1 : 0, inner.all(), {}))
            block.push_back(std::move(*c));
        for (auto& f : inner.flow()) {
            if (f.type == FlowEntry::Type::Band) block.push_back(std::move(f.band));
        }
        double y = e.rect.top();
        for (const LaidBand& b : block) {
            for (PageItem it : b.items) {
                it.rect.translate(e.rect.left(), y);
                it.line.translate(e.rect.left(), y);
                lb.items.push_back(std::move(it));
            }
            y += b.height;
        }
        return qMax(y, e.rect.bottom());
    }

    const Report& m_report;
    const ReportTable& m_table;
    TextMeasure& m_measure;
    QDateTime m_printedAt;
    double m_width;
};

// Places the laid bands of one report on pages.
class Paginator {
public:
    Paginator(Resolver& resolver, std::vector<Page>& pages) : m_res(resolver), m_pages(pages) {
        const Report& r = resolver.report();
        m_setup = r.page();
        const Band* footer = r.band(BandKind::PageFooter);
        m_limit = m_setup.size().height() - m_setup.margins().bottom() -
                  (footer && footer->isVisible() ? footer->height() : 0);
    }

    void run() {
        std::vector<FlowEntry> flow = m_res.flow();
        const int first = m_res.rowCount() > 0 ? 0 : -1;
        startPage(first);
        for (size_t i = 0; i < flow.size(); ++i) {
            FlowEntry& f = flow[i];
            switch (f.type) {
            case FlowEntry::Type::GroupBegin:
                if (f.group->startsNewPage() && m_content) newPage(f.firstRow);
                else if (f.group->keepsTogether() && m_content) {
                    const double h = groupHeight(flow, i);
                    if (!fits(h) && h <= m_limit - m_freshTop + Eps) newPage(f.firstRow);
                }
                m_open.push_back(OpenGroup{f.group, std::nullopt});
                break;
            case FlowEntry::Type::GroupEnd:
                m_open.pop_back();
                break;
            case FlowEntry::Type::Band:
                if (f.band.kind == BandKind::GroupHeader && m_content) {
                    // A group header does not stay alone at the foot of a page.
                    double need = f.band.height;
                    for (size_t k = i + 1; k < flow.size(); ++k) {
                        if (flow[k].type == FlowEntry::Type::Band) { need += flow[k].band.height; break; }
                    }
                    if (!fits(need)) newPage(f.band.row);
                }
                if (f.band.kind == BandKind::GroupHeader && !m_open.empty()) m_open.back().header = f.band;
                push(std::move(f.band));
                break;
            }
        }
        finishPage();
    }

private:
    struct OpenGroup {
        const Group* group;
        std::optional<LaidBand> header;
    };

    bool fits(double h) const { return m_y + h <= m_limit + Eps; }

    static double groupHeight(const std::vector<FlowEntry>& flow, size_t begin) {
        double h = 0;
        int depth = 0;
        for (size_t k = begin; k < flow.size(); ++k) {
            if (flow[k].type == FlowEntry::Type::GroupBegin) ++depth;
            else if (flow[k].type == FlowEntry::Type::GroupEnd) { if (--depth == 0) break; }
            else h += flow[k].band.height;
        }
        return h;
    }

    void newPage(int row) {
        finishPage();
        startPage(row);
    }

    void startPage(int row) {
        Page p;
        p.setup = m_setup;
        p.number = static_cast<int>(m_pages.size()) + 1;
        m_pages.push_back(std::move(p));
        m_y = m_setup.margins().top();
        m_lastRow = row;
        const Report& r = m_res.report();
        const PrintContext::Range all = m_res.all();
        if (auto h = m_res.resolve(r.band(BandKind::PageHeader), row, all, openScopes(), pageNumber())) place(*h);
        if (m_first) {
            m_first = false;
            if (auto t = m_res.resolve(r.band(BandKind::Title), row, all, openScopes(), pageNumber())) place(*t);
        }
        if (auto c = m_res.resolve(r.band(BandKind::ColumnHeader), row, all, openScopes(), pageNumber())) place(*c);
        for (const OpenGroup& g : m_open) {
            if (g.group->reprintsHeader() && g.header) place(*g.header);
        }
        if (m_freshTop < 0) m_freshTop = m_y;
        m_content = false;
    }

    void finishPage() {
        const Report& r = m_res.report();
        if (auto f = m_res.resolve(r.band(BandKind::PageFooter), m_lastRow, m_res.all(), openScopes(), pageNumber())) {
            m_y = m_limit;
            place(*f);
        }
    }

    OpenGroups openScopes() const { return {}; }
    int pageNumber() const { return static_cast<int>(m_pages.size()); }

    void place(const LaidBand& b) {
        Page& page = m_pages.back();
        const double x = m_setup.margins().left();
        for (PageItem it : b.items) {
            it.rect.translate(x, m_y);
            it.line.translate(x, m_y);
            page.items.push_back(std::move(it));
        }
        m_y += b.height;
    }

    void push(LaidBand b) {
        if (!fits(b.height) && m_content) newPage(b.row);
        const bool splits = b.breakable || b.height > m_limit - m_freshTop + Eps;
        while (splits && !fits(b.height)) {
            double cut = bestCut(b, m_limit - m_y);
            if (cut <= Eps) {
                if (m_content) { newPage(b.row); continue; }
                cut = m_limit - m_y;
            }
            auto [head, rest] = split(b, cut);
            place(head);
            m_content = true;
            newPage(b.row);
            b = std::move(rest);
        }
        place(b);
        m_content = true;
        if (b.row >= 0) m_lastRow = b.row;
    }

    static bool blocksCut(const PageItem& it) {
        return it.kind == PageItem::Kind::Text || it.kind == PageItem::Kind::Image;
    }

    // The lowest place at or above `avail` where no text or image is cut in two.
    static double bestCut(const LaidBand& b, double avail) {
        std::vector<double> candidates{avail};
        for (const PageItem& it : b.items) {
            if (!blocksCut(it)) continue;
            if (it.rect.top() <= avail) candidates.push_back(it.rect.top());
            if (it.rect.bottom() <= avail) candidates.push_back(it.rect.bottom());
        }
        std::sort(candidates.rbegin(), candidates.rend());
        for (double c : candidates) {
            bool clean = true;
            for (const PageItem& it : b.items) {
                if (blocksCut(it) && it.rect.top() < c - Eps && it.rect.bottom() > c + Eps) { clean = false; break; }
            }
            if (clean) return c;
        }
        return 0;
    }

    static std::pair<LaidBand, LaidBand> split(const LaidBand& b, double cut) {
        LaidBand head = b, rest = b;
        head.items.clear();
        rest.items.clear();
        head.height = cut;
        rest.height = b.height - cut;
        for (const PageItem& it : b.items) {
            const QRectF r = it.kind == PageItem::Kind::Line ? QRectF(it.line.p1(), it.line.p2()).normalized() : it.rect;
            if (r.bottom() <= cut + Eps || (blocksCut(it) && r.top() < cut - Eps)) {
                head.items.push_back(it);
            } else if (r.top() >= cut - Eps) {
                PageItem moved = it;
                moved.rect.translate(0, -cut);
                moved.line.translate(0, -cut);
                rest.items.push_back(std::move(moved));
            } else {
                // Boxes and lines that cross the cut continue on the next page.
                PageItem top = it, bottom = it;
                if (it.kind == PageItem::Kind::Line) {
                    top.line = QLineF(it.line.x1(), r.top(), it.line.x2(), cut);
                    bottom.line = QLineF(it.line.x1(), 0, it.line.x2(), r.bottom() - cut);
                } else {
                    top.rect.setBottom(cut);
                    bottom.rect = QRectF(r.left(), 0, r.width(), r.bottom() - cut);
                }
                head.items.push_back(top);
                rest.items.push_back(bottom);
            }
        }
        return {std::move(head), std::move(rest)};
    }

    Resolver& m_res;
    std::vector<Page>& m_pages;
    PageSetup m_setup;
    double m_limit = 0;
    double m_y = 0;
    double m_freshTop = -1;
    bool m_content = false;
    bool m_first = true;
    int m_lastRow = -1;
    std::vector<OpenGroup> m_open;
};

bool hasBands(const Report& r) {
    for (BandKind k : {BandKind::Title, BandKind::PageHeader, BandKind::ColumnHeader, BandKind::Detail,
                       BandKind::Summary, BandKind::PageFooter}) {
        if (r.band(k)) return true;
    }
    return !r.groups().empty();
}

std::vector<const Report*> parts(const Report& r) {
    std::vector<const Report*> out;
    if (hasBands(r) || r.sections().empty()) out.push_back(&r);
    for (const auto& s : r.sections()) out.push_back(s.get());
    return out;
}

QString pageNumberText(const PageItem& it, int page, int count) {
    if (it.pageNumberFormat.isEmpty()) return it.pagePattern.arg(page).arg(count);
    const DisplayFormat f = DisplayFormat::pattern(it.pageNumberFormat);
    return it.pagePattern.arg(f.format(Value(page)), f.format(Value(count)));
}

}  // namespace

ReportLayout::ReportLayout(const Report& report) : m_report(report) {}

std::vector<Page> ReportLayout::pages() const {
    TextMeasure measure;
    std::vector<Page> pages;
    for (const Report* part : parts(m_report)) {
        Resolver resolver(*part, part->data(), measure, m_report.printedAt(), part->width());
        Paginator(resolver, pages).run();
    }
    const int count = static_cast<int>(pages.size());
    for (Page& p : pages) {
        for (PageItem& it : p.items) {
            if (!it.pagePattern.isEmpty()) {
                it.text = pageNumberText(it, p.number, count);
                it.value = it.text;
            }
        }
    }
    return pages;
}

std::vector<std::vector<LaidBand>> ReportLayout::sheetBands() const {
    TextMeasure measure;
    std::vector<std::vector<LaidBand>> out;
    for (const Report* part : parts(m_report)) {
        Resolver res(*part, part->data(), measure, m_report.printedAt(), part->width());
        const int first = part->data().isEmpty() ? -1 : 0;
        std::vector<LaidBand> bands;
        for (BandKind k : {BandKind::PageHeader, BandKind::Title, BandKind::ColumnHeader}) {
            if (auto b = res.resolve(part->band(k), first, res.all(), {}, 1)) bands.push_back(std::move(*b));
        }
        for (auto& f : res.flow()) {
            if (f.type == FlowEntry::Type::Band) bands.push_back(std::move(f.band));
        }
        for (LaidBand& b : bands) {
            std::erase_if(b.items, [](const PageItem& it) { return !it.pagePattern.isEmpty(); });
        }
        out.push_back(std::move(bands));
    }
    return out;
}

}  // namespace prestador::report
