// The plan of the year's expenditure: commitments with their liquidations,
// payments and retentions, the scripted cases of March, the inconsistencies
// of November and of the pension fund, the restos a pagar, the paying over of
// withheld amounts and the transfers between entities.

#include "sample_builder.h"

#include "sample_chart.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace prestador::sample {

namespace {

using Kind = SampleBuilder::Kind;

const char* const MonthNames[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                  "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};

QString monthName(int month) { return QString::fromUtf8(MonthNames[month - 1]); }

bool isMonthly(Kind k) {
    switch (k) {
    case Kind::Payroll:
    case Kind::Temporary:
    case Kind::Retirement:
    case Kind::PatronalInss:
    case Kind::PatronalRpps:
    case Kind::DebtInterest:
    case Kind::DebtPrincipal:
    case Kind::Tax:
        return true;
    default:
        return false;
    }
}

bool hasInvoice(Kind k) {
    return k == Kind::Material || k == Kind::Gift || k == Kind::ServicePj || k == Kind::ServicePf || k == Kind::Works ||
           k == Kind::Equipment || k == Kind::Consulting;
}

// Basis points of an amount, rounded to the cent.
Cents part(Cents amount, int basisPoints) { return (amount * basisPoints + 5000) / 10000; }

}  // namespace

// ---------------------------------------------------------------------------
// Helpers

Cents SampleBuilder::roomAt(const Ficha& f, const QDate& date) const {
    // The lowest allocation from `date` on: a later reduction may not leave
    // the ficha below what is committed.
    auto capAt = [&](const QDate& t) {
        Cents cap = f.dotac;
        for (const auto& [d, v] : f.amendments)
            if (d <= t) cap += v;
        return cap;
    };
    Cents low = capAt(date);
    for (const auto& [d, v] : f.amendments)
        if (d > date) low = std::min(low, capAt(d));
    return low - f.committed;
}

size_t SampleBuilder::commit(int fichaIndex, const QDate& date, Cents value, int codif, const QString& produ) {
    Ficha& f = m_fichas[static_cast<size_t>(fichaIndex)];
    Commitment c;
    c.empresa = f.empresa;
    c.ficha = f.ficha;
    c.fichaIndex = fichaIndex;
    c.codif = codif;
    c.date = date;
    c.value = value;
    c.produ = produ;
    c.catec = f.catec;
    c.vingrupo = f.vingrupo;
    c.vincodigo = f.vincodigo;
    c.tipoorc = f.tipoorc;
    c.codobra = f.work;
    f.committed += value;
    m_commitments.push_back(c);
    return m_commitments.size() - 1;
}

size_t SampleBuilder::contracted(int fichaIndex, const QString& codigo, const QDate& date, Cents value,
                                 const QString& produ) {
    const Contract& k = contractOf(codigo);
    const size_t ci = commit(fichaIndex, date, value, k.codif, produ);
    m_commitments[ci].contrato = k.codigo;
    return ci;
}

SampleBuilder::Instalment& SampleBuilder::settle(size_t commitmentIndex, const QDate& liquidated, Cents value,
                                                 const QDate& paid) {
    const Commitment& c = m_commitments[commitmentIndex];
    Instalment in = liquidation(m_fichas[static_cast<size_t>(c.fichaIndex)], liquidated, value);
    if (paid.isValid()) pay(commitmentIndex, in, paid);
    m_commitments[commitmentIndex].instalments.push_back(in);
    return m_commitments[commitmentIndex].instalments.back();
}

SampleBuilder::Instalment SampleBuilder::liquidation(const Ficha& f, const QDate& date, Cents value) {
    Instalment in;
    in.date = date;
    in.value = value;
    if (hasInvoice(f.kind)) {
        const bool receipt = f.kind == Kind::ServicePf;
        in.invoice = (receipt ? QStringLiteral("RP") : QStringLiteral("NF")) + QString::number(m_nextInvoice++);
        in.serie = receipt ? QString() : (m_rng.chance(70) ? QStringLiteral("1") : QStringLiteral("U"));
        in.aidf = receipt ? QString() : QStringLiteral("%1/%2").arg(m_rng.between(1, 9999), 4, 10, QLatin1Char('0')).arg(m_year - 1);
    }
    return in;
}

std::vector<SampleBuilder::Retention> SampleBuilder::retentionsFor(const Ficha& f, Cents gross) {
    std::vector<Retention> out;
    auto extra = [&](int balco, int bp) {
        for (const Extra& x : m_extras)
            if (x.empresa == f.empresa && x.balco == balco && x.recdis) {
                const Cents v = part(gross, bp);
                if (v > 0) out.push_back({x.recdis, x.extra, v});
                return;
            }
    };
    auto budget = [&](const char* codre, int bp) {
        const Cents v = part(gross, bp);
        if (v > 0) out.push_back({revenueOf(1, QString::fromLatin1(codre)).ficha, 0, v});
    };
    auto irrf = [&](int bp) {
        if (f.empresa == 1)
            budget("1112.04.31.00", bp);
        else
            extra(Conta::IrrfARecolher, bp);
    };
    switch (f.kind) {
    case Kind::Payroll:
        extra(Conta::RppsARecolher, 1100);
        irrf(700);
        if (f.empresa == 1) extra(Conta::Consignacoes, 300);
        break;
    case Kind::Temporary:
        extra(Conta::InssARecolher, 900);
        irrf(200);
        break;
    case Kind::Retirement:
        irrf(500);
        break;
    case Kind::ServicePf:
        extra(Conta::InssARecolher, 1100);
        if (gross > 190398) irrf(750);
        if (f.empresa == 1) budget("1113.05.00.00", 500);
        break;
    case Kind::ServicePj:
    case Kind::Consulting:
        if (f.empresa == 1) {
            budget("1113.05.00.00", 500);
            if (gross > 1000000) budget("1112.04.31.00", 150);
        }
        break;
    case Kind::Works:
        if (f.empresa == 1) budget("1113.05.00.00", 300);
        break;
    default:
        break;
    }
    return out;
}

void SampleBuilder::pay(size_t commitmentIndex, Instalment& in, QDate date) {
    const Commitment& c = m_commitments[commitmentIndex];
    if (date < in.date) date = in.date;
    if (date.year() != m_year) return;  // paid next year: a resto a pagar processado
    Payment p;
    p.date = date;
    if (c.fichaIndex >= 0) {
        const Ficha& f = m_fichas[static_cast<size_t>(c.fichaIndex)];
        p.conta = f.account;
        p.retentions = retentionsFor(f, in.value);
        // The patronal contribution to the pension fund is its revenue.
        if (f.kind == Kind::PatronalRpps) {
            const Revenue& r = revenueOf(4, QStringLiteral("7210.29.01.00"));
            collect(r, date, in.value,
                    QStringLiteral("Contribuição patronal recebida - %1 - %2").arg(entity(c.empresa).shortName, c.produ.section(QStringLiteral(" - "), -1)));
        }
    } else if (c.extraIndex >= 0) {
        p.conta = m_extras[static_cast<size_t>(c.extraIndex)].account;
    } else {
        p.conta = entity(c.empresa).mainAccount;
    }
    p.history = QStringLiteral("Pagamento de %1").arg(c.produ.left(1).toLower() + c.produ.mid(1));
    if (!in.invoice.isEmpty()) p.history += QStringLiteral(" - documento %1").arg(in.invoice.mid(2));
    in.payment = p;
}

QDate SampleBuilder::after(const QDate& d, int lo, int hi) {
    QDate r = workday(d.addDays(m_rng.between(lo, hi)));
    return r < d ? d : r;
}

int SampleBuilder::creditorFor(Kind kind, int empresa) {
    switch (kind) {
    case Kind::Payroll:
    case Kind::Temporary:
        return entity(empresa).payrollSupplier;
    case Kind::Retirement:
        return m_named.at("APOSENTADOS");
    case Kind::PatronalInss:
        return m_named.at("INSS");
    case Kind::PatronalRpps:
        return entity(4).selfSupplier;
    case Kind::DebtInterest:
    case Kind::DebtPrincipal:
        return m_named.at("CEF");
    case Kind::Tax:
        return m_named.at("RFB");
    case Kind::Material:
    case Kind::Gift:
    case Kind::Equipment:
        return poolSupplier(Commerce);
    case Kind::ServicePj:
    case Kind::Consulting:
        return poolSupplier(Services);
    case Kind::ServicePf:
        return poolSupplier(Persons);
    case Kind::Travel:
        return poolSupplier(Employees);
    case Kind::Works:
        return poolSupplier(Construction);
    case Kind::Subsidy:
        return poolSupplier(NonProfit);
    }
    return poolSupplier(Commerce);
}

QString SampleBuilder::produFor(Kind kind, const Ficha& f, const QDate& date) {
    const QString month = monthName(date.month()) + QLatin1Char('/') + QString::number(date.year());
    static const char* const materials[] = {"material de expediente", "material de limpeza e higiene",
                                            "gêneros alimentícios", "combustíveis e lubrificantes",
                                            "peças para manutenção de veículos", "material elétrico e hidráulico",
                                            "material de informática", "medicamentos e material hospitalar",
                                            "uniformes e fardamentos", "material de construção"};
    static const char* const services[] = {"manutenção preventiva e corretiva de veículos",
                                           "locação de software de gestão", "serviços de telefonia e internet",
                                           "transporte escolar", "limpeza e conservação predial",
                                           "serviços gráficos", "locação de máquinas pesadas",
                                           "exames laboratoriais", "vigilância patrimonial",
                                           "fornecimento de energia elétrica"};
    switch (kind) {
    case Kind::Payroll:
        return QStringLiteral("Folha de pagamento dos servidores da unidade %1 - competência %2").arg(f.codlo, month);
    case Kind::Temporary:
        return QStringLiteral("Folha de pagamento dos servidores contratados - competência %1").arg(month);
    case Kind::Retirement:
        return QStringLiteral("Folha de aposentados e pensionistas - competência %1").arg(month);
    case Kind::PatronalInss:
        return QStringLiteral("Contribuição patronal ao INSS - competência %1").arg(month);
    case Kind::PatronalRpps:
        return QStringLiteral("Contribuição patronal ao FUNPREV - competência %1").arg(month);
    case Kind::DebtInterest:
        return QStringLiteral("Juros do contrato de financiamento nº 0351.247-18 - parcela de %1").arg(month);
    case Kind::DebtPrincipal:
        return QStringLiteral("Amortização do contrato de financiamento nº 0351.247-18 - parcela de %1").arg(month);
    case Kind::Tax:
        return QStringLiteral("Contribuição ao PASEP - competência %1").arg(month);
    case Kind::Material:
        return QStringLiteral("Aquisição de %1 para a unidade %2").arg(QString::fromUtf8(m_rng.pick(materials)), f.codlo);
    case Kind::Gift:
        return QStringLiteral("Aquisição de cestas básicas para famílias em situação de vulnerabilidade");
    case Kind::ServicePj:
        return QStringLiteral("Contratação de %1").arg(QString::fromUtf8(m_rng.pick(services)));
    case Kind::ServicePf:
        return QStringLiteral("Prestação de serviços de %1 por pessoa física")
            .arg(m_rng.chance(50) ? QStringLiteral("manutenção elétrica") : QStringLiteral("capina e roçada"));
    case Kind::Consulting:
        return QStringLiteral("Consultoria para revisão do Plano Diretor do município");
    case Kind::Travel:
        return QStringLiteral("Diárias para viagem a Campo Grande a serviço do município");
    case Kind::Works:
        return QStringLiteral("Execução de obra conforme contrato");
    case Kind::Equipment:
        return QStringLiteral("Aquisição de equipamentos e material permanente");
    case Kind::Subsidy:
        return QStringLiteral("Subvenção social para manutenção das atividades assistenciais");
    }
    return QString();
}

// ---------------------------------------------------------------------------
// The plan

void SampleBuilder::plan() {
    step(QStringLiteral("Planejando empenhos, liquidações e pagamentos..."));
    planScripted();
    for (size_t i = 0; i < m_fichas.size(); ++i) {
        Ficha& f = m_fichas[i];
        if (f.scripted) continue;
        if (isMonthly(f.kind))
            planMonthly(static_cast<int>(i));
        else
            planPurchases(static_cast<int>(i));
    }
    planFaults();
    planRestos();
    planTransfers();
    planPayOvers();
}

void SampleBuilder::planMonthly(int fichaIndex) {
    const Ficha& f = m_fichas[static_cast<size_t>(fichaIndex)];
    const bool payroll = f.kind == Kind::Payroll || f.kind == Kind::Temporary || f.kind == Kind::Retirement;
    const bool thirteen = payroll || f.kind == Kind::PatronalInss || f.kind == Kind::PatronalRpps;
    const int splits = m_large && payroll ? 4 : 1;
    const Cents target = f.dotac * 92 / 100;
    for (int month = 1; month <= 12; ++month) {
        const Cents monthly = target * (thirteen && month == 12 ? 2 : 1) / (thirteen ? 13 : 12);
        for (int s = 0; s < splits; ++s) {
            QDate date;
            switch (f.kind) {
            case Kind::DebtInterest:
            case Kind::DebtPrincipal:
                date = dayIn(month, 3, 8);
                break;
            case Kind::PatronalInss:
            case Kind::PatronalRpps:
                date = dayIn(month, 23, 27);
                break;
            default:
                date = dayIn(month, 18, 22);
                break;
            }
            const Cents value = std::min(m_rng.vary(monthly / splits, 3), roomAt(f, date));
            if (value <= 0) continue;
            const size_t ci = commit(fichaIndex, date, value, creditorFor(f.kind, f.empresa), produFor(f.kind, f, date));
            Commitment& c = m_commitments[ci];
            c.tpem = f.kind == Kind::Tax || f.kind == Kind::DebtInterest ? QStringLiteral("ES") : QStringLiteral("OR");
            Instalment in = liquidation(f, date, value);
            QDate payday;
            switch (f.kind) {
            case Kind::PatronalInss:
            case Kind::PatronalRpps:
                payday = month < 12 ? dayIn(month + 1, 5, 15) : QDate();
                break;
            case Kind::DebtInterest:
            case Kind::DebtPrincipal:
                payday = date;
                break;
            case Kind::Tax:
                payday = after(date, 3, 5);
                break;
            default:
                payday = dayIn(month, 28, 31);
                break;
            }
            if (payday.isValid()) pay(ci, in, payday);
            m_commitments[ci].instalments.push_back(in);
        }
    }
}

void SampleBuilder::planPurchases(int fichaIndex) {
    Ficha& f = m_fichas[static_cast<size_t>(fichaIndex)];
    int count = 0;
    switch (f.kind) {
    case Kind::Material: count = 4; break;
    case Kind::Gift: count = 2; break;
    case Kind::ServicePj: count = 3; break;
    case Kind::ServicePf: count = 3; break;
    case Kind::Travel: count = 5; break;
    case Kind::Equipment: count = 2; break;
    case Kind::Subsidy: count = 4; break;
    default: return;
    }
    if (m_large) count *= 16;
    Cents cap = f.dotac;
    for (const auto& a : f.amendments) cap += a.second;
    const Cents target = cap * 85 / 100 - f.committed;
    if (target <= 0) return;

    std::vector<QDate> dates;
    for (int i = 0; i < count; ++i) {
        const int month = f.kind == Kind::Subsidy ? 2 + 3 * (i % 4) : static_cast<int>(m_rng.between(1, f.kind == Kind::Travel ? 12 : 11));
        dates.push_back(dayIn(month, 4, 26));
    }
    std::sort(dates.begin(), dates.end());
    std::vector<Cents> weights;
    Cents total = 0;
    for (int i = 0; i < count; ++i) total += weights.emplace_back(m_rng.between(50, 150));

    const bool apae = f.kind == Kind::Subsidy && f.empresa == 1 && fichaIndex == fichaIndexOf(1, "2011", "3.3.50.43.00");
    for (int i = 0; i < count; ++i) {
        const QDate date = dates[static_cast<size_t>(i)];
        const Cents value = std::min(target * weights[static_cast<size_t>(i)] / total, roomAt(f, date));
        if (value <= 0) continue;
        const int codif = apae ? m_named.at("APAE") : creditorFor(f.kind, f.empresa);
        const size_t ci = commit(fichaIndex, date, value, codif, produFor(f.kind, f, date));
        Commitment& c = m_commitments[ci];
        if (apae) c.convenio = 2;
        if (f.kind == Kind::Travel) c.traveller = m_suppliers[static_cast<size_t>(codif - 1)].nome;
        const bool global = (f.kind == Kind::ServicePj && i == 0) || (f.kind == Kind::Material && m_rng.chance(20));
        std::vector<Instalment> ins;
        if (global) {
            c.tpem = QStringLiteral("GL");
            const int first = date.month() + 1;
            const int n = std::max(1, 12 - first + 1);
            const Cents each = value * 92 / 100 / n;
            for (int m = first; m <= 12; ++m) {
                Instalment in = liquidation(f, dayIn(m, 3, 12), each);
                pay(ci, in, after(in.date, 3, 20));
                ins.push_back(in);
            }
            if (ins.empty()) {  // committed in December: liquidated at once
                Instalment in = liquidation(f, after(date, 2, 6), value);
                pay(ci, in, after(in.date, 2, 10));
                ins.push_back(in);
            } else if (m_rng.chance(50)) {
                // The balance that will not be used is annulled before the year ends.
                Cents used = 0;
                for (const auto& in : ins) used += in.value;
                m_commitments[ci].annulments.emplace_back(dayIn(12, 14, 20), value - used);
            }
        } else {
            QDate liq = after(date, 2, f.kind == Kind::Travel ? 0 : 20);
            if (f.kind == Kind::Travel) liq = date;
            Cents liquidated = value;
            if (f.kind != Kind::Travel && m_rng.chance(8) && liq.addDays(25).year() == m_year) {
                // Part of the commitment annulled: the supplier delivered less.
                const Cents annulled = value * m_rng.between(10, 25) / 100;
                m_commitments[ci].annulments.emplace_back(after(liq, 5, 20), annulled);
                liquidated -= annulled;
            }
            if (liq.year() == m_year) {
                const int parts = liquidated > 500000 && m_rng.chance(15) ? 2 : 1;
                Cents left = liquidated;
                QDate d = liq;
                for (int p = 0; p < parts && d.year() == m_year; ++p) {
                    const Cents v = p + 1 == parts ? left : left / 2;
                    Instalment in = liquidation(f, d, v);
                    pay(ci, in, f.kind == Kind::Travel ? after(d, 1, 1) : after(d, 1, 25));
                    ins.push_back(in);
                    left -= v;
                    d = after(d, 15, 30);
                }
            }
        }
        m_commitments[ci].instalments = std::move(ins);
    }
}

// ---------------------------------------------------------------------------
// Scripted cases

void SampleBuilder::planScripted() {
    const int f = m_large ? 3 : 1;
    auto idx = [&](int empresa, const char* projativ, const char* catec, int fonte = -1) {
        return fichaIndexOf(empresa, QString::fromLatin1(projativ), QString::fromLatin1(catec), fonte);
    };
    auto contract = [&](const QString& codigo) -> Contract& { return contractOf(codigo); };
    auto dotac = [&](int i) { return m_fichas[static_cast<size_t>(i)].dotac; };

    // Works under contract: a global commitment, then the monthly
    // measurements of the work.
    auto works = [&](int fi, const QString& codigo, const QDate& date, int percent, int convenio = 0) {
        const Contract& k = contract(codigo);
        m_fichas[static_cast<size_t>(fi)].scripted = true;
        const Cents value = dotac(fi) * percent / 100;
        const size_t ci = contracted(fi, k.codigo, date, value,
                                     QStringLiteral("Execução da obra: %1 - contrato %2").arg(k.objeto, k.codigo));
        m_commitments[ci].tpem = QStringLiteral("GL");
        m_commitments[ci].codobra = k.numobra;
        m_commitments[ci].convenio = convenio;
        const int n = 12 - date.month();
        for (int m = date.month() + 1; m <= 12; ++m) {
            const QDate liq = dayIn(m, 5, 12);
            settle(ci, liq, value * 90 / 100 / n, after(liq, 5, 15));
        }
        return ci;
    };
    const size_t pavement = works(idx(1, "1001", "4.4.90.51.00", 0), contractCode(1), QDate(m_year, 1, 25), 80);
    works(idx(1, "1001", "4.4.90.51.00", 30), contractCode(1), QDate(m_year, 2, 12), 85);
    works(idx(1, "1004", "4.4.90.51.00", 24), contractCode(7), QDate(m_year, 4, 12), 85, 1);
    works(idx(1, "1004", "4.4.90.51.00", 0), contractCode(7), QDate(m_year, 4, 12), 80, 1);
    works(idx(1, "1003", "4.4.90.51.00"), contractCode(8), QDate(m_year, 5, 9), 85);
    works(idx(3, "1002", "4.4.90.51.00"), contractCode(5), QDate(m_year, 2, 15), 85);
    m_pavement = pavement;

    // March: the amendment of the paving contract is committed.
    {
        const Contract& k = contract(contractCode(1));
        const size_t ci = contracted(idx(1, "1001", "4.4.90.51.00", 0), k.codigo, QDate(m_year, 3, 18), k.amendment,
                                     QStringLiteral("Aditivo nº %1 ao contrato %2 - acréscimo de serviços").arg(yearCode(1, 5), k.codigo));
        settle(ci, QDate(m_year, 4, 8), k.amendment, QDate(m_year, 4, 18));
    }
    // The vehicle maintenance contract: monthly commitments until it is
    // rescinded at the end of March.
    {
        const int fi = idx(1, "2017", "3.3.90.39.00");
        const Contract& k = contract(contractCode(2));
        for (int m = 1; m <= 3; ++m) {
            const QDate d = dayIn(m, 2, 6);
            const size_t ci = contracted(fi, k.codigo, d, k.valor / 12,
                                         QStringLiteral("Manutenção de veículos e máquinas - %1/%2 - contrato %3")
                                             .arg(monthName(m))
                                             .arg(m_year)
                                             .arg(k.codigo));
            const QDate liq = dayIn(m, 25, 28);
            settle(ci, liq, k.valor / 12, after(liq, 5, 10));
        }
    }
    // Fuel under the price-registration contract: an estimated commitment
    // each month, liquidated by the month's invoices.
    {
        const int fi = idx(1, "2010", "3.3.90.30.00");
        m_fichas[static_cast<size_t>(fi)].scripted = true;
        const Contract& k = contract(contractCode(3));
        for (int m = 1; m <= 12; ++m) {
            const QDate d = dayIn(m, 2, 5);
            const Cents v = std::min(dotac(fi) * 6 / 100, roomAt(m_fichas[static_cast<size_t>(fi)], d));
            const size_t ci = contracted(fi, k.codigo, d, v,
                                         QStringLiteral("Combustíveis para a frota municipal - %1/%2 - ata %3")
                                             .arg(monthName(m))
                                             .arg(m_year)
                                             .arg(k.codigo));
            m_commitments[ci].tpem = QStringLiteral("ES");
            const QDate liq = dayIn(m, 24, 28);
            settle(ci, liq, v, m < 12 ? dayIn(m + 1, 5, 10) : QDate());
        }
    }
    // A service by exemption from bidding, in March.
    {
        const Contract& k = contract(contractCode(4));
        const size_t ci = contracted(idx(1, "2003", "3.3.90.39.00"), k.codigo, QDate(m_year, 3, 14), k.valor,
                                     QStringLiteral("Desinsetização e desratização dos prédios públicos - dispensa de licitação"));
        settle(ci, QDate(m_year, 3, 28), k.valor, QDate(m_year, 4, 5));
    }
    // The Câmara's cleaning contract: a global commitment for the year.
    {
        const Contract& k = contract(contractCode(6));
        const size_t ci = contracted(idx(2, "2001", "3.3.90.39.00"), k.codigo, QDate(m_year, 1, 12), k.valor,
                                     QStringLiteral("Limpeza e conservação do prédio da Câmara Municipal - contrato %1").arg(k.codigo));
        m_commitments[ci].tpem = QStringLiteral("GL");
        for (int m = 2; m <= 12; ++m) {
            const QDate liq = dayIn(m, 3, 8);
            settle(ci, liq, k.valor / 12, after(liq, 3, 10));
        }
    }
    // The consultancy opened by the special credit of March.
    {
        const int fi = idx(1, "2003", "3.3.90.35.00");
        m_fichas[static_cast<size_t>(fi)].scripted = true;
        const Contract& k = contract(contractCode(9));
        const QDate date(m_year, 4, 4);
        const size_t ci = contracted(fi, k.codigo, date, k.valor, produFor(Kind::Consulting, m_fichas[static_cast<size_t>(fi)], date));
        for (const QDate& d : {workday(QDate(m_year, 5, 20)), workday(QDate(m_year, 7, 20))})
            settle(ci, d, k.valor / 2, after(d, 5, 10));
    }

    // March, the prefeitura:
    // - office supplies bought in February, paid, then the payment returned
    //   by the bank, the liquidation and the commitment annulled in March;
    {
        const Cents v = 485000 * f;
        const size_t ci = commit(idx(1, "2003", "3.3.90.30.00"), QDate(m_year, 2, 3), v, poolSupplier(Commerce),
                                 QStringLiteral("Aquisição de material de expediente para a Secretaria de Administração"));
        Instalment& in = settle(ci, QDate(m_year, 2, 10), v, QDate(m_year, 2, 19));
        in.payment->retentions.clear();
        in.payment->apportionedInstalment = 2;
        in.payment->annulled = QDate(m_year, 3, 15);
        in.annulDate = QDate(m_year, 3, 15);
        m_commitments[ci].annulments.emplace_back(QDate(m_year, 3, 15), v);
    }
    // - a petty-cash advance paid from the cash account;
    {
        const size_t ci = commit(idx(1, "2003", "3.3.90.30.00"), QDate(m_year, 3, 7), 150000 * f, poolSupplier(Employees),
                                 QStringLiteral("Adiantamento para despesas miúdas de pronto pagamento - suprimento de fundos"));
        m_commitments[ci].tpem = QStringLiteral("AD");
        m_commitments[ci].advance = true;
        Instalment& in = settle(ci, QDate(m_year, 3, 7), 150000 * f, QDate(m_year, 3, 8));
        in.invoice.clear();
        in.payment->conta = entity(1).cashAccount;
    }
    // - travel allowances;
    {
        const int employee = poolSupplier(Employees);
        const size_t ci = commit(idx(1, "2002", "3.3.90.14.00"), QDate(m_year, 3, 16), 64000 * f, employee,
                                 QStringLiteral("Diárias para participação em curso de gestão pública em Campo Grande"));
        m_commitments[ci].traveller = m_suppliers[static_cast<size_t>(employee - 1)].nome;
        settle(ci, QDate(m_year, 3, 16), 64000 * f, QDate(m_year, 3, 17));
    }
    // - computers bought and received (an acquisition of assets);
    {
        const size_t ci = commit(idx(1, "2003", "4.4.90.52.00"), QDate(m_year, 3, 3), 1248000 * f, poolSupplier(Commerce),
                                 QStringLiteral("Aquisição de 8 microcomputadores e 2 impressoras para a Secretaria de Administração"));
        settle(ci, QDate(m_year, 3, 17), 1248000 * f, QDate(m_year, 3, 24));
    }
    // - the amendment of the agreement with the APAE committed.
    {
        const size_t ci = commit(idx(1, "2011", "3.3.50.43.00"), QDate(m_year, 3, 21), 1500000 * f, m_named.at("APAE"),
                                 QStringLiteral("Termo aditivo ao convênio nº 2/%1 com a APAE - ampliação do atendimento").arg(m_year));
        m_commitments[ci].convenio = 2;
        settle(ci, QDate(m_year, 3, 29), 1500000 * f, QDate(m_year, 3, 30));
    }
    // - a service dropped from the paving work: 2% of its global commitment
    //   annulled (the measurements take 90% of it).
    m_commitments[m_pavement].annulments.emplace_back(QDate(m_year, 3, 22), m_commitments[m_pavement].value * 2 / 100);
}

// ---------------------------------------------------------------------------
// The inconsistencies kept in the sample for the checks to find: November in
// the prefeitura, and the pension fund's registers (see sample_municipality.cpp).

void SampleBuilder::planFaults() {
    const int f = m_large ? 3 : 1;
    auto idx = [&](int empresa, const char* projativ, const char* catec, int fonte = -1) {
        return fichaIndexOf(empresa, QString::fromLatin1(projativ), QString::fromLatin1(catec), fonte);
    };
    auto simple = [&](int fi, const QDate& date, Cents value, int codif, const QString& produ, const QDate& liq,
                      const QDate& paid) {
        const size_t ci = commit(fi, date, value, codif, produ);
        settle(ci, liq, value, paid);
        return ci;
    };
    const QDate nov = QDate(m_year, 11, 1);
    // Creditors whose CNPJ and CPF the registers reject.
    simple(idx(1, "2003", "3.3.90.30.00"), nov.addDays(7), 327540 * f, m_named.at("CNPJ_INVALIDO"),
           QStringLiteral("Aquisição de material de limpeza para os prédios da administração"), nov.addDays(21),
           QDate(m_year, 12, 5));
    simple(idx(1, "2003", "3.3.90.36.00"), nov.addDays(8), 240000 * f, m_named.at("CPF_INVALIDO"),
           QStringLiteral("Serviços de pintura da fachada do paço municipal"), nov.addDays(24), QDate(m_year, 12, 6));
    // A commitment on works without its work.
    {
        const size_t ci = simple(idx(1, "1001", "4.4.90.51.00", 0), nov.addDays(13), 1500000 * f,
                                 poolSupplier(Construction), QStringLiteral("Recuperação de meio-fio e sarjetas na Rua Dom Aquino"),
                                 QDate(m_year, 12, 2), QDate(m_year, 12, 12));
        m_commitments[ci].codobra = 0;
    }
    // A reinforcement of the paving commitment within the month.
    m_commitments[m_pavement].reinforcements.emplace_back(nov.addDays(15), 2000000 * f);
    m_fichas[static_cast<size_t>(m_commitments[m_pavement].fichaIndex)].committed += 2000000 * f;
    // A commitment of the school works pointing to the paving work.
    {
        const size_t ci = simple(idx(1, "1003", "4.4.90.51.00"), nov.addDays(17), 1000000 * f, poolSupplier(Construction),
                                 QStringLiteral("Instalação de cobertura metálica no pátio da escola"), QDate(m_year, 12, 1),
                                 QDate(m_year, 12, 9));
        m_commitments[ci].codobra = 1;
    }
    // A contract published only next year.
    {
        const Contract& k = contractOf(contractCode(10));
        const size_t ci = simple(idx(1, "2003", "3.3.90.39.00"), nov.addDays(20), k.valor, k.codif,
                                 QStringLiteral("Serviços de digitalização do arquivo público - contrato %1").arg(k.codigo),
                                 QDate(m_year, 12, 7), QDate(m_year, 12, 15));
        m_commitments[ci].contrato = k.codigo;
    }
    // A payment order whose whole value was withheld.
    {
        const int fi = idx(1, "2003", "3.3.90.36.00");
        const size_t ci = simple(fi, nov.addDays(22), 180000 * f, poolSupplier(Persons),
                                 QStringLiteral("Serviços de jardinagem na praça central"), nov.addDays(23), nov.addDays(27));
        Payment& p = *m_commitments[ci].instalments.back().payment;
        p.retentions = {{extraOf(1, Conta::Consignacoes).recdis, extraOf(1, Conta::Consignacoes).extra, 180000 * f}};
    }
    // A payment order without history.
    {
        const size_t ci = simple(idx(1, "2002", "3.3.90.30.00"), nov.addDays(23), 95000 * f, poolSupplier(Commerce),
                                 QStringLiteral("Aquisição de café, açúcar e copos descartáveis"), nov.addDays(24),
                                 nov.addDays(28));
        m_commitments[ci].instalments.back().payment->history.clear();
    }
    // A paid order that was never apportioned to its commitment.
    {
        const size_t ci = simple(idx(1, "2003", "3.3.90.30.00"), nov.addDays(9), 212000 * f, poolSupplier(Commerce),
                                 QStringLiteral("Aquisição de toner e cartuchos para impressoras"), nov.addDays(16),
                                 nov.addDays(24));
        m_commitments[ci].instalments.back().payment->withoutApportionment = true;
    }
    // An order apportioned one cent short of what the instalment paid.
    {
        const size_t ci = simple(idx(1, "2011", "3.3.90.32.00"), nov.addDays(10), 433310 * f, poolSupplier(Commerce),
                                 QStringLiteral("Aquisição de cobertores para a campanha do agasalho"), nov.addDays(17),
                                 nov.addDays(25));
        m_commitments[ci].instalments.back().payment->apportionmentGap = 1;
    }

    // The pension fund: a commitment whose creditor is not the contract's.
    {
        const Contract& k = contractOf(contractCode(12));
        int other = poolSupplier(Services);
        while (other == k.codif) other = poolSupplier(Services);
        const size_t ci = simple(idx(4, "2013", "3.3.90.39.00"), QDate(m_year, 5, 16), k.valor, other,
                                 QStringLiteral("Serviços de cálculo atuarial - contrato %1").arg(k.codigo),
                                 QDate(m_year, 6, 20), QDate(m_year, 6, 30));
        m_commitments[ci].contrato = k.codigo;
    }
}

// ---------------------------------------------------------------------------
// Restos a pagar of earlier exercises

void SampleBuilder::planRestos() {
    struct Modelo {
        int empresa;
        int processed;
        int nonProcessed;
    };
    const int k = m_large ? 12 : 1;
    const std::vector<Modelo> specs{{1, 7 * k, 3 * k}, {3, 3 * k, 0}, {4, 1, 0}};
    std::map<std::pair<int, int>, std::set<int>> used;  // numbers per entity and year
    for (const Modelo& s : specs) {
        const Entity& e = entity(s.empresa);
        std::vector<int> fichas;
        for (size_t i = 0; i < m_fichas.size(); ++i)
            if (m_fichas[i].empresa == s.empresa && m_fichas[i].dotac > 0 && !isMonthly(m_fichas[i].kind))
                fichas.push_back(static_cast<int>(i));
        Cents processedTotal = 0, nonProcessedTotal = 0;
        for (int n = 0; n < s.processed + s.nonProcessed; ++n) {
            const bool processed = n < s.processed;
            const Ficha& model = m_fichas[static_cast<size_t>(m_rng.pick(fichas))];
            Commitment c;
            c.empresa = s.empresa;
            c.resto = true;
            c.nonProcessed = !processed;
            c.ficha = extraOf(s.empresa, processed ? Conta::RestosProcessados : Conta::RestosNaoProcessados).desdis;
            c.date = QDate(m_year - (m_rng.chance(20) ? 2 : 1), static_cast<int>(m_rng.between(6, 12)), static_cast<int>(m_rng.between(1, 28)));
            c.anoResto = c.date.year();
            int number;
            do number = static_cast<int>(m_rng.between(1, 1800));
            while (!used[{s.empresa, c.anoResto}].insert(number).second);
            c.nempg = number;
            c.value = m_rng.between(200000, 8000000) * e.amountFactor;
            c.codif = creditorFor(model.kind, s.empresa);
            c.produ = produFor(model.kind, model, c.date) + QStringLiteral(" - restos a pagar de %1").arg(c.anoResto);
            c.cfproAnt = model.cfpro();
            c.codloAnt = model.poder + model.orgao + model.unidade.right(2);
            c.catecAnt = model.catec;
            c.inserted = QDate(m_year, 1, 2);
            c.vingrupo = model.vingrupo;
            c.vincodigo = model.vincodigo;
            if (s.empresa == 4) {  // registered with incomplete codes
                c.cfproAnt = model.funcao + QLatin1Char('.') + model.subfuncao;
                c.codloAnt = model.poder + model.orgao;
                c.catecAnt = model.catec.left(6);
            }
            Instalment in;
            in.value = c.value;
            if (processed) {
                in.date = c.date.addDays(m_rng.between(5, 30));
                if (in.date.year() != c.date.year()) in.date = QDate(c.date.year(), 12, 28);
            } else {
                in.date = n == s.processed ? QDate(m_year, 3, 9) : dayIn(static_cast<int>(m_rng.between(2, 5)), 5, 25);
            }
            // One resto of each entity is paid in March; the others in the first half.
            const QDate payday = n == 0 ? dayIn(3, 10, 20) : after(std::max(in.date, QDate(m_year, 1, 4)), 10, 150);
            m_commitments.push_back(c);
            const size_t ci = m_commitments.size() - 1;
            if (processed && n == 1 && s.empresa == 1) {
                // Registered late, in March, and paid in April.
                m_commitments[ci].inserted = QDate(m_year, 3, 15);
                pay(ci, in, QDate(m_year, 4, 12));
            } else {
                pay(ci, in, payday);
            }
            m_commitments[ci].instalments.push_back(in);
            if (m_commitments[ci].inserted.month() == 1) (processed ? processedTotal : nonProcessedTotal) += c.value;
        }
        m_ledger.entry(QDate(m_year, 1, 1), s.empresa, 1, 5, QStringLiteral("Inscrição dos restos a pagar do exercício anterior"),
                       {SampleLedger::credit(Conta::RestosProcessados, processedTotal),
                        SampleLedger::credit(Conta::RestosNaoProcessados, nonProcessedTotal),
                        SampleLedger::debit(Conta::AtivoRealLiquido, processedTotal + nonProcessedTotal)});
    }
}

// ---------------------------------------------------------------------------
// Transfers from the prefeitura to the Câmara and to the health fund

void SampleBuilder::planTransfers() {
    Cents chamber = 0, health = 0;
    for (const Ficha& f : m_fichas) {
        if (f.empresa == 2) chamber += f.dotac;
        if (f.empresa == 3) health += f.dotac;
    }
    health -= revenueOf(3, QStringLiteral("1721.33.00.00")).totor;
    struct Flow {
        int balco;
        int to;
        Cents yearly;
        int day;
        const char* text;
    };
    for (const Flow& flow : {Flow{Conta::TransferenciaLegislativo, 2, chamber, 20, "Repasse do duodécimo à Câmara Municipal"},
                             Flow{Conta::TransferenciaFundos, 3, health, 8, "Repasse financeiro ao Fundo Municipal de Saúde"}}) {
        const int xi = extraIndexOf(1, flow.balco);
        const Extra& received = extraOf(flow.to, Conta::TransferenciaRecebida);
        const Revenue* receipt = nullptr;
        for (const Revenue& r : m_revenues)
            if (r.extra == received.extra) receipt = &r;
        for (int m = 1; m <= 12; ++m) {
            const QDate d = dayIn(m, flow.day, flow.day + 3);
            const Cents v = flow.yearly / 12 / 100 * 100;
            Commitment c;
            c.empresa = 1;
            c.ficha = m_extras[static_cast<size_t>(xi)].desdis;
            c.extraIndex = xi;
            c.codif = entity(flow.to).selfSupplier;
            c.date = d;
            c.value = v;
            c.produ = QStringLiteral("%1 - %2/%3").arg(QString::fromUtf8(flow.text), monthName(m)).arg(m_year);
            m_commitments.push_back(c);
            const size_t ci = m_commitments.size() - 1;
            Instalment in;
            in.date = d;
            in.value = v;
            pay(ci, in, d);
            m_commitments[ci].instalments.push_back(in);
            const int transfer = m_nextTransfer++;
            insert("TRANSFENTIDADE", {"CODIGO", "ENTIDADEORIGEM"}, {transfer, 1});
            collect(*receipt, d, v, QStringLiteral("%1 - %2/%3").arg(QString::fromUtf8(flow.text), monthName(m)).arg(m_year),
                    transfer);
        }
    }
}

// ---------------------------------------------------------------------------
// Withheld amounts paid over in the next month (the December/last-year
// balance in January), to the INSS, to the pension fund, to the prefeitura
// (IRRF of the other entities) and to the bank (consignações)

void SampleBuilder::planPayOvers() {
    for (size_t xi = 0; xi < m_extras.size(); ++xi) {
        const Extra x = m_extras[xi];
        if (!x.creditor || !x.recdis || x.tipo != 1) continue;
        std::vector<Cents> withheld(13, 0);
        for (const Commitment& c : m_commitments)
            for (const Instalment& in : c.instalments)
                if (in.payment && in.payment->date.year() == m_year)
                    for (const Retention& r : in.payment->retentions)
                        if (r.extra == x.extra) withheld[static_cast<size_t>(in.payment->date.month())] += r.value;
        // What was withheld in December of the year before is paid in January.
        withheld[0] = withheld[1] * 97 / 100;
        m_ledger.entry(QDate(m_year, 1, 1), x.empresa, 1, 6,
                       QStringLiteral("Saldo a recolher do exercício anterior - %1").arg(x.descricao),
                       {SampleLedger::credit(x.balco, withheld[0]), SampleLedger::debit(Conta::AtivoRealLiquido, withheld[0])});
        for (int m = 0; m <= 11; ++m) {
            const Cents v = withheld[static_cast<size_t>(m)];
            if (v <= 0) continue;
            const QDate d = dayIn(m + 1, x.balco == Conta::RppsARecolher ? 8 : 15, x.balco == Conta::RppsARecolher ? 12 : 20);
            Commitment c;
            c.empresa = x.empresa;
            c.ficha = x.desdis;
            c.extraIndex = static_cast<int>(xi);
            c.codif = x.creditor;
            c.date = d;
            c.value = v;
            c.produ = QStringLiteral("Recolhimento de %1 - competência %2")
                          .arg(x.descricao, m == 0 ? QStringLiteral("dezembro/%1").arg(m_year - 1)
                                                   : monthName(m) + QLatin1Char('/') + QString::number(m_year));
            m_commitments.push_back(c);
            const size_t ci = m_commitments.size() - 1;
            Instalment in;
            in.date = d;
            in.value = v;
            pay(ci, in, d);
            m_commitments[ci].instalments.push_back(in);
            if (x.recipientRevenue)
                for (const Revenue& r : m_revenues)
                    if (r.ficha == x.recipientRevenue)
                        collect(r, d, v, QStringLiteral("%1 - recebido de %2").arg(c.produ, entity(x.empresa).shortName));
        }
    }
}

}  // namespace prestador::sample
