#include "reports/report_page.h"

#include <algorithm>

namespace prestador::report {

QStringList Page::texts() const {
    std::vector<const PageItem*> texts;
    for (const auto& i : items) {
        if (i.kind == PageItem::Kind::Text) texts.push_back(&i);
    }
    std::stable_sort(texts.begin(), texts.end(), [](const PageItem* a, const PageItem* b) {
        if (qAbs(a->rect.top() - b->rect.top()) > 0.5) return a->rect.top() < b->rect.top();
        return a->rect.left() < b->rect.left();
    });
    QStringList out;
    for (const PageItem* t : texts) out << t->text;
    return out;
}

const PageItem* Page::find(const QString& text) const {
    for (const auto& i : items) {
        if (i.kind == PageItem::Kind::Text && i.text.contains(text)) return &i;
    }
    return nullptr;
}

}  // namespace prestador::report
