// The sample's budget: bank accounts, expenditure fichas with their enacted
// budget (DESORC) and multi-year plan (PPA), revenue fichas, extra-budgetary
// accounts and the amendments of the year.

#include "sample_builder.h"

#include "sample_catalogue.h"
#include "sample_chart.h"

#include <set>
#include <stdexcept>

namespace prestador::sample {

namespace {

using Kind = SampleBuilder::Kind;

struct ElementSpec {
    const char* catec;
    int fonte;
    Kind kind;
    int thousands;  // annual allocation of the small sample, in thousands of reais
};

struct ActionSpec {
    int empresa;
    const char* poder;
    const char* orgao;
    const char* unidade;
    const char* unitName;
    const char* programa;
    const char* funcao;
    const char* subfuncao;
    const char* projativ;
    const char* tipo;  // application marks of the fichas
    bool replicate;    // one per unit of the organ in a big municipality
    std::vector<ElementSpec> elements;
};

const std::vector<ActionSpec>& actionSpecs() {
    static const std::vector<ActionSpec> specs{
        {1, "02", "01", "001", "Gabinete do Prefeito", "0002", "04", "122", "2002", nullptr, true,
         {{"3.1.90.11.00", 0, Kind::Payroll, 900},
          {"3.1.91.13.00", 0, Kind::PatronalRpps, 120},
          {"3.1.90.13.00", 0, Kind::PatronalInss, 40},
          {"3.3.90.14.00", 0, Kind::Travel, 40},
          {"3.3.90.30.00", 0, Kind::Material, 120},
          {"3.3.90.39.00", 0, Kind::ServicePj, 250}}},
        {1, "02", "02", "001", "Secretaria de Administração e Finanças", "0002", "04", "122", "2003", nullptr, true,
         {{"3.1.90.11.00", 0, Kind::Payroll, 2400},
          {"3.1.91.13.00", 0, Kind::PatronalRpps, 330},
          {"3.1.90.13.00", 0, Kind::PatronalInss, 60},
          {"3.3.90.14.00", 0, Kind::Travel, 30},
          {"3.3.90.30.00", 0, Kind::Material, 300},
          {"3.3.90.35.00", 0, Kind::Consulting, 0},
          {"3.3.90.36.00", 0, Kind::ServicePf, 120},
          {"3.3.90.39.00", 0, Kind::ServicePj, 900},
          {"4.4.90.52.00", 0, Kind::Equipment, 250}}},
        {1, "02", "03", "001", "Ensino Fundamental", "0003", "12", "361", "2004", "EF", true,
         {{"3.1.90.11.00", 1, Kind::Payroll, 2600},
          {"3.1.91.13.00", 1, Kind::PatronalRpps, 360},
          {"3.3.90.30.00", 1, Kind::Material, 450},
          {"3.3.90.36.00", 1, Kind::ServicePf, 80},
          {"3.3.90.39.00", 1, Kind::ServicePj, 700},
          {"3.3.90.39.00", 17, Kind::ServicePj, 350}}},
        {1, "02", "03", "002", "FUNDEB", "0003", "12", "361", "2006", "FM", true,
         {{"3.1.90.11.00", 15, Kind::Payroll, 5200}, {"3.1.91.13.00", 15, Kind::PatronalRpps, 720}}},
        {1, "02", "03", "002", "FUNDEB", "0003", "12", "361", "2020", "FM", true,
         {{"3.3.90.30.00", 16, Kind::Material, 600},
          {"3.3.90.39.00", 16, Kind::ServicePj, 900},
          {"4.4.90.52.00", 16, Kind::Equipment, 200}}},
        {1, "02", "03", "001", "Ensino Fundamental", "0003", "12", "306", "2007", "EF", true,
         {{"3.3.90.30.00", 18, Kind::Material, 450}, {"3.3.90.30.00", 1, Kind::Material, 200}}},
        {1, "02", "03", "003", "Educação Infantil", "0003", "12", "365", "2005", "EI", true,
         {{"3.1.90.11.00", 1, Kind::Payroll, 1500},
          {"3.1.91.13.00", 1, Kind::PatronalRpps, 210},
          {"3.3.90.30.00", 1, Kind::Material, 180}}},
        {1, "02", "03", "001", "Ensino Fundamental", "0003", "12", "361", "1003", "EF", false,
         {{"4.4.90.51.00", 1, Kind::Works, 600}}},
        {1, "02", "04", "001", "Obras e Serviços Urbanos", "0005", "15", "451", "1001", nullptr, false,
         {{"4.4.90.51.00", 0, Kind::Works, 2000}, {"4.4.90.51.00", 30, Kind::Works, 300}}},
        {1, "02", "04", "001", "Obras e Serviços Urbanos", "0005", "15", "452", "2010", nullptr, true,
         {{"3.1.90.11.00", 0, Kind::Payroll, 1800},
          {"3.1.91.13.00", 0, Kind::PatronalRpps, 250},
          {"3.1.90.04.00", 0, Kind::Temporary, 300},
          {"3.1.90.13.00", 0, Kind::PatronalInss, 70},
          {"3.3.90.30.00", 0, Kind::Material, 700},
          {"3.3.90.39.00", 0, Kind::ServicePj, 1500}}},
        {1, "02", "04", "002", "Transportes", "0005", "26", "782", "2017", nullptr, true,
         {{"3.3.90.30.00", 0, Kind::Material, 600},
          {"3.3.90.39.00", 0, Kind::ServicePj, 400},
          {"4.4.90.52.00", 0, Kind::Equipment, 350}}},
        {1, "02", "05", "001", "Assistência Social", "0006", "08", "244", "2011", nullptr, true,
         {{"3.1.90.11.00", 0, Kind::Payroll, 700},
          {"3.1.91.13.00", 0, Kind::PatronalRpps, 95},
          {"3.3.90.30.00", 29, Kind::Material, 150},
          {"3.3.90.32.00", 0, Kind::Gift, 180},
          {"3.3.50.43.00", 0, Kind::Subsidy, 240},
          {"3.3.90.39.00", 29, Kind::ServicePj, 120}}},
        {1, "02", "04", "001", "Obras e Serviços Urbanos", "0010", "27", "812", "1004", nullptr, false,
         {{"4.4.90.51.00", 24, Kind::Works, 600}, {"4.4.90.51.00", 0, Kind::Works, 60}}},
        {1, "02", "09", "001", "Encargos Gerais do Município", "0009", "28", "843", "2015", nullptr, false,
         {{"3.2.90.21.00", 0, Kind::DebtInterest, 180}, {"4.6.90.71.00", 0, Kind::DebtPrincipal, 480}}},
        {1, "02", "09", "001", "Encargos Gerais do Município", "0009", "28", "846", "2018", nullptr, false,
         {{"3.3.90.47.00", 0, Kind::Tax, 380}}},
        {1, "02", "08", "001", "Desenvolvimento Rural", "0008", "20", "606", "2014", nullptr, true,
         {{"3.1.90.11.00", 0, Kind::Payroll, 400},
          {"3.1.91.13.00", 0, Kind::PatronalRpps, 55},
          {"3.3.90.30.00", 0, Kind::Material, 180},
          {"3.3.90.36.00", 0, Kind::ServicePf, 60},
          {"3.3.90.39.00", 0, Kind::ServicePj, 120}}},
        {2, "01", "01", "001", "Câmara Municipal", "0001", "01", "031", "2001", nullptr, true,
         {{"3.1.90.11.00", 0, Kind::Payroll, 900},
          {"3.1.91.13.00", 0, Kind::PatronalRpps, 125},
          {"3.3.90.14.00", 0, Kind::Travel, 40},
          {"3.3.90.30.00", 0, Kind::Material, 90},
          {"3.3.90.36.00", 0, Kind::ServicePf, 30},
          {"3.3.90.39.00", 0, Kind::ServicePj, 250},
          {"4.4.90.52.00", 0, Kind::Equipment, 80}}},
        {3, "02", "06", "001", "Fundo Municipal de Saúde", "0004", "10", "301", "2008", "SD", true,
         {{"3.1.90.11.00", 2, Kind::Payroll, 1900},
          {"3.1.91.13.00", 2, Kind::PatronalRpps, 265},
          {"3.1.90.04.00", 20, Kind::Temporary, 400},
          {"3.1.90.13.00", 20, Kind::PatronalInss, 90},
          {"3.3.90.30.00", 20, Kind::Material, 500},
          {"3.3.90.36.00", 2, Kind::ServicePf, 100},
          {"3.3.90.39.00", 2, Kind::ServicePj, 350}}},
        {3, "02", "06", "001", "Fundo Municipal de Saúde", "0004", "10", "302", "2009", "SD", true,
         {{"3.3.90.39.00", 21, Kind::ServicePj, 1200}, {"3.3.50.43.00", 21, Kind::Subsidy, 300}}},
        {3, "02", "06", "001", "Fundo Municipal de Saúde", "0004", "10", "301", "1002", "SD", false,
         {{"4.4.90.51.00", 24, Kind::Works, 500}}},
        {3, "02", "06", "001", "Fundo Municipal de Saúde", "0004", "10", "305", "2019", "SD", true,
         {{"3.3.90.30.00", 20, Kind::Material, 150}, {"3.3.90.14.00", 2, Kind::Travel, 20}}},
        {4, "02", "07", "001", "Fundo Municipal de Previdência Social", "0007", "09", "272", "2012", nullptr, false,
         {{"3.1.90.01.00", 3, Kind::Retirement, 2400}, {"3.1.90.03.00", 3, Kind::Retirement, 600}}},
        {4, "02", "07", "001", "Fundo Municipal de Previdência Social", "0007", "09", "122", "2013", nullptr, false,
         {{"3.1.90.11.00", 51, Kind::Payroll, 150},
          {"3.3.90.30.00", 51, Kind::Material, 30},
          {"3.3.90.39.00", 51, Kind::ServicePj, 120}}},
    };
    return specs;
}

QString code3(int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }

}  // namespace

// ---------------------------------------------------------------------------
// Bank and cash accounts, with their opening balances

void SampleBuilder::accounts() {
    step(QStringLiteral("Abrindo as contas bancárias..."));
    struct Modelo {
        int empresa;
        const char* conta;
        int balco;
        int banco;
        const char* agencia;
        const char* recur;
        int thousands;  // opening balance
        std::vector<int> sources;
        bool main;
    };
    const std::vector<Modelo> specs{
        {1, "CX01", Conta::Caixa, 0, nullptr, "Caixa Geral da Prefeitura", 5, {}, false},
        {1, "12.345-6", 311201, 1, "1234-5", "Movimento - Recursos Livres", 2500, {0, 1, 29, 30}, true},
        {1, "23.456-7", 311202, 1, "1234-5", "Folha de Pagamento - FPM", 800, {}, false},
        {1, "34.567-8", 312101, 104, "0587", "FUNDEB", 400, {15, 16}, false},
        {1, "9.876-5", 312102, 1, "1234-5", "Salário-Educação e PNAE", 150, {17, 18}, false},
        {1, "71.002-4", 312103, 104, "0587", "Convênio Quadra Poliesportiva", 0, {24}, false},
        {1, "55.123-0", 311401, 1, "1234-5", "Aplicação - Recursos Livres", 3000, {}, false},
        {2, "CX02", Conta::Caixa, 0, nullptr, "Caixa da Câmara Municipal", 1, {}, false},
        {2, "8.765-4", 311203, 1, "1234-5", "Movimento - Câmara Municipal", 60, {0}, true},
        {3, "CX03", Conta::Caixa, 0, nullptr, "Caixa do Fundo de Saúde", 1, {}, false},
        {3, "45.001-9", 312104, 104, "0587", "Fundo Municipal de Saúde - SUS", 350, {20, 21, 24}, false},
        {3, "45.002-7", 311204, 1, "1234-5", "Movimento - Fundo de Saúde", 120, {2}, true},
        {4, "60.001-3", 311205, 1, "1234-5", "Movimento - FUNPREV", 200, {3, 51}, true},
        {4, "45.678-9", 311206, 1, "1234-5", "Benefícios Previdenciários", 80, {}, false},
        {4, "456789", 311207, 104, "0587", "Taxa de Administração", 40, {}, false},
        {4, "60.100-1", 311402, 1, "1234-5", "Aplicações Financeiras do RPPS", 18000, {}, false},
    };
    for (const Modelo& s : specs) {
        Entity& e = entity(s.empresa);
        Account a{s.conta, s.empresa, s.balco, s.banco, s.agencia ? s.agencia : QString(),
                  s.balco == Conta::Caixa ? QString() : QString::fromLatin1(s.conta), QString::fromUtf8(s.recur),
                  static_cast<Cents>(s.thousands) * 100000 * e.amountFactor * (s.balco == Conta::Caixa ? 1 : e.replicas),
                  code3(e.empresa), code3(s.sources.empty() ? 0 : s.sources.front())};
        m_accounts.push_back(a);
        if (s.balco == Conta::Caixa) e.cashAccount = a.conta;
        if (s.main) e.mainAccount = a.conta;
        for (int src : s.sources) e.accountBySource[src] = a.conta;
        insert("DESCON",
               {"CONTA", "EMPRESA", "BALCO", "BANCO", "AGENCIA", "CONTAC", "RECUR", "SALDOINICIAL", "VINGRUPO",
                "VINCODIGO"},
               {a.conta, a.empresa, QString::number(a.balco), a.banco ? Value(a.banco) : Value(),
                a.agencia.isEmpty() ? Value() : Value(a.agencia), a.contac.isEmpty() ? Value() : Value(a.contac),
                a.recur, money(a.opening), a.vingrupo, a.vincodigo});
        if (a.balco != Conta::Caixa) {
            insert("CONPLA", {"BALCO", "TITCO", "D_C"}, {QString::number(a.balco), a.recur.left(50), "D"});
            insert("CONPLA_ZUNA", {"BALCO", "EMPRESA", "TITCO", "D_C", "TIP"},
                   {QString::number(a.balco), a.empresa, a.recur.left(50), "D", "3"});
        }
        m_ledger.treasury(a.conta, QDate(m_year, 1, 1), a.opening);
        m_ledger.entry(QDate(m_year, 1, 1), a.empresa, 1, 1,
                       QStringLiteral("Saldo inicial da conta %1 - %2").arg(a.conta, a.recur),
                       {SampleLedger::debit(a.balco, a.opening), SampleLedger::credit(Conta::AtivoRealLiquido, a.opening)},
                       {a.vingrupo, a.vincodigo});
    }
    // Permanent assets and the funded debt of the opening balance sheet.
    for (const Entity& e : m_entities) {
        const Cents f = static_cast<Cents>(e.amountFactor) * e.replicas;
        const Cents movable = 4200000 * 100 * f / (e.empresa == 1 ? 1 : 8);
        const Cents real = e.empresa == 1 ? 26000000LL * 100 * f : e.empresa == 3 ? 3500000LL * 100 * f : 0;
        const Cents debt = e.empresa == 1 ? 5400000LL * 100 * f : 0;
        m_ledger.entry(QDate(m_year, 1, 1), e.empresa, 1, 2, QStringLiteral("Saldos iniciais do ativo e passivo permanente"),
                       {SampleLedger::debit(Conta::BensMoveis, movable), SampleLedger::debit(Conta::BensImoveis, real),
                        SampleLedger::credit(Conta::DividaFundada, debt),
                        SampleLedger::credit(Conta::AtivoRealLiquido, movable + real - debt)});
    }
}

// ---------------------------------------------------------------------------
// Expenditure fichas, the enacted budget and the units

void SampleBuilder::budget() {
    step(QStringLiteral("Cadastrando as fichas de despesa e o orçamento..."));
    std::set<QString> units;
    for (const ActionSpec& a : actionSpecs()) {
        Entity& e = entity(a.empresa);
        const int replicas = a.replicate ? e.replicas : 1;
        for (int r = 0; r < replicas; ++r) {
            const QString unidade = r == 0 ? QString::fromLatin1(a.unidade) : code3(QString::fromLatin1(a.unidade).toInt() + 10 * r);
            const QString codlo = QString::fromLatin1(a.poder) + QString::fromLatin1(a.orgao) + unidade;
            if (units.insert(codlo).second) {
                const QString name = r == 0 ? QString::fromUtf8(a.unitName)
                                            : QStringLiteral("%1 - Núcleo %2").arg(QString::fromUtf8(a.unitName)).arg(r + 1);
                insert("TABUNIDADE", {"PODER", "ORGAO", "UNIDADE", "CODLO", "NOME"},
                       {a.poder, a.orgao, unidade, codlo, name});
            }
            for (const ElementSpec& el : a.elements) {
                Ficha f;
                f.ficha = m_nextFicha++;
                f.empresa = a.empresa;
                f.poder = a.poder;
                f.orgao = a.orgao;
                f.unidade = unidade;
                f.codlo = codlo;
                f.programa = a.programa;
                f.funcao = a.funcao;
                f.subfuncao = a.subfuncao;
                f.projativ = a.projativ;
                f.catec = el.catec;
                f.fonte = el.fonte;
                f.kind = el.kind;
                f.tipo = a.tipo ? QString::fromLatin1(a.tipo) : QString();
                f.tipoorc = (f.funcao == QLatin1String("08") || f.funcao == QLatin1String("09") ||
                             f.funcao == QLatin1String("10"))
                                ? QStringLiteral("S")
                                : QStringLiteral("F");
                // Whole reais, around the base amount.
                f.dotac = m_rng.vary(static_cast<Cents>(el.thousands) * 1000 * e.amountFactor, 8) * 100;
                f.credito = el.thousands == 0 ? QStringLiteral("ES") : QString();
                f.vingrupo = code3(e.empresa);
                f.vincodigo = code3(f.fonte);
                const bool payroll = f.kind == Kind::Payroll || f.kind == Kind::Temporary || f.kind == Kind::PatronalRpps ||
                                     f.kind == Kind::PatronalInss;
                if (e.empresa == 1 && payroll && f.fonte == 0)
                    f.account = QStringLiteral("23.456-7");
                else if (e.accountBySource.count(f.fonte))
                    f.account = e.accountBySource.at(f.fonte);
                else
                    f.account = e.mainAccount;
                m_fichas.push_back(f);
            }
        }
    }
    for (const Ficha& f : m_fichas) {
        insert("DESDIS",
               {"FICHA", "EMPRESA", "PODER", "ORGAO", "CODLO", "PROGRAMA", "FUNCAO", "SUBFUNCAO", "PROJATIV", "CFPRO",
                "CATEGORIA", "GRUPO", "MODALIDADE", "ELEMENTO", "DESDOBRO", "CATEC", "FONGRUPO", "DOTAC", "EXTRA",
                "CREDITO", "TIPO", "TIPOORC", "VINGRUPO", "VINCODIGO"},
               {f.ficha, f.empresa, f.poder, f.orgao, f.codlo, f.programa, f.funcao, f.subfuncao, f.projativ, f.cfpro(),
                f.categoria(), f.grupo(), f.modalidade(), f.elemento(), "00", f.catec, f.fonte, money(f.dotac), "N",
                f.credito.isEmpty() ? Value() : Value(f.credito), f.tipo.isEmpty() ? Value() : Value(f.tipo), f.tipoorc,
                f.vingrupo, f.vincodigo});
        if (f.dotac > 0) {
            insert("DESORC",
                   {"EMPRESA", "PROGRAMA", "PODER", "ORGAO", "FUNCAO", "SUBFUNCAO", "PROJATIV", "CATEGORIA", "GRUPO",
                    "MODALIDADE", "ELEMENTO", "FONGRUPO", "DOTAC"},
                   {f.empresa, f.programa, f.poder, f.orgao, f.funcao, f.subfuncao, f.projativ, f.categoria(), f.grupo(),
                    f.modalidade(), f.elemento(), f.fonte, money(f.dotac)});
            m_ledger.entry(QDate(m_year, 1, 1), f.empresa, 3, 3,
                           QStringLiteral("Fixação da despesa - ficha %1 - %2").arg(f.ficha).arg(f.cfpro()),
                           {SampleLedger::debit(Conta::DotacaoInicial, f.dotac),
                            SampleLedger::credit(Conta::CreditoDisponivel, f.dotac)},
                           {f.vingrupo, f.vincodigo}, f.tipoorc);
        }
    }
}

int SampleBuilder::fichaIndexOf(int empresa, const QString& projativ, const QString& catec, int fonte) const {
    for (size_t i = 0; i < m_fichas.size(); ++i) {
        const Ficha& f = m_fichas[i];
        if (f.empresa == empresa && f.projativ == projativ && f.catec == catec && (fonte < 0 || f.fonte == fonte))
            return static_cast<int>(i);
    }
    throw std::logic_error(("ficha ausente na amostra: " + projativ + " " + catec).toStdString());
}

SampleBuilder::Ficha& SampleBuilder::fichaOf(int empresa, const QString& projativ, const QString& catec, int fonte) {
    return m_fichas[static_cast<size_t>(fichaIndexOf(empresa, projativ, catec, fonte))];
}

// ---------------------------------------------------------------------------
// Revenue fichas

void SampleBuilder::revenueFichas() {
    step(QStringLiteral("Cadastrando as fichas de receita..."));
    for (const auto& r : SampleCatalogue::revenueCodes())
        insert("RECTAB", {"CODRE", "NOMRE"}, {r.codre, r.name});

    struct Modelo {
        int empresa;
        const char* codre;
        int thousands;
        int fonte;
        int pattern;
        bool onlyByEvents;
        const char* deductionOf;
    };
    // Patterns: 0 monthly, 1 IPTU (first months), 2 constitutional transfers
    // (three times a month, with the FUNDEB deduction), 3 agreements.
    const std::vector<Modelo> specs{
        {1, "1112.02.00.00", 1200, 0, 1, false, nullptr},
        {1, "1112.04.31.00", 900, 0, 0, true, nullptr},
        {1, "1112.08.00.00", 400, 0, 0, false, nullptr},
        {1, "1113.05.00.00", 1500, 0, 0, false, nullptr},
        {1, "1121.17.00.00", 300, 0, 0, false, nullptr},
        {1, "1325.01.00.00", 150, 0, 0, false, nullptr},
        {1, "1721.01.02.00", 18000, 0, 2, false, nullptr},
        {1, "1721.01.05.00", 100, 0, 2, false, nullptr},
        {1, "1721.35.01.00", 360, 17, 0, false, nullptr},
        {1, "1721.35.04.00", 450, 18, 0, false, nullptr},
        {1, "1722.01.01.00", 9000, 0, 2, false, nullptr},
        {1, "1722.01.02.00", 900, 0, 2, false, nullptr},
        {1, "1724.01.00.00", 7600, 15, 2, false, nullptr},
        {1, "2472.99.00.00", 600, 24, 3, true, nullptr},
        {1, "9172.10.10.20", -3600, 0, 2, true, "1721.01.02.00"},
        {1, "9172.10.10.50", -20, 0, 2, true, "1721.01.05.00"},
        {1, "9172.20.10.10", -1800, 0, 2, true, "1722.01.01.00"},
        {1, "9172.20.10.20", -180, 0, 2, true, "1722.01.02.00"},
        {3, "1721.33.00.00", 2400, 20, 0, false, nullptr},
        {3, "1325.01.00.00", 30, 20, 0, false, nullptr},
        {4, "1210.29.01.00", 1300, 3, 0, true, nullptr},
        {4, "7210.29.01.00", 1600, 3, 0, true, nullptr},
        {4, "1325.01.00.00", 400, 3, 0, false, nullptr},
    };
    for (const Modelo& s : specs) {
        const Entity& e = entity(s.empresa);
        Revenue r;
        r.ficha = m_nextRecdis++;
        r.empresa = s.empresa;
        r.codre = s.codre;
        r.totor = static_cast<Cents>(s.thousands) * 100000 * e.amountFactor * e.replicas;
        r.pattern = s.pattern;
        r.onlyByEvents = s.onlyByEvents;
        r.vingrupo = code3(e.empresa);
        r.vincodigo = code3(s.fonte);
        r.account = e.accountBySource.count(s.fonte) ? e.accountBySource.at(s.fonte) : e.mainAccount;
        if (s.empresa == 1 && (r.codre.startsWith(QLatin1String("1721.01")) || r.codre.startsWith(QLatin1String("9172.10"))))
            r.account = QStringLiteral("23.456-7");
        if (r.codre == QLatin1String("1325.01.00.00"))
            r.account = s.empresa == 1 ? QStringLiteral("55.123-0") : s.empresa == 4 ? QStringLiteral("60.100-1") : r.account;
        if (s.deductionOf) r.deductionOf = revenueOf(s.empresa, QString::fromLatin1(s.deductionOf)).ficha;
        m_revenues.push_back(r);
    }
    // The forecast of the prefeitura's main transfer closes the consolidated
    // budget: forecast revenue equals fixed expenditure.
    // (The deduction for the FUNDEB is a fifth of it.)
    Revenue& fpm = revenueOf(1, QStringLiteral("1721.01.02.00"));
    Revenue& fpmDeduction = revenueOf(1, QStringLiteral("9172.10.10.20"));
    Cents expenditure = 0, others = 0;
    for (const Ficha& f : m_fichas) expenditure += f.dotac;
    for (const Revenue& r : m_revenues)
        if (r.ficha != fpm.ficha && r.ficha != fpmDeduction.ficha) others += r.totor;
    fpm.totor = (expenditure - others) * 100 / 80 / 100 * 100;
    fpmDeduction.totor = -(fpm.totor * 20 / 100);
    fpm.totor = expenditure - others - fpmDeduction.totor;

    for (const Revenue& r : m_revenues) {
        insert("RECDIS", {"FICHA", "EMPRESA", "CODRE", "COD_MS", "TOTOR", "EXTRA", "VINGRUPO", "VINCODIGO"},
               {r.ficha, r.empresa, r.codre, SampleCatalogue::courtRubric(r.codre), money(r.totor), "N", r.vingrupo,
                r.vincodigo});
        insert("RECORC", {"EMPRESA", "FICHA", "CODRE", "TOTOR"}, {r.empresa, r.ficha, r.codre, money(r.totor)});
        m_ledger.entry(QDate(m_year, 1, 1), r.empresa, 2, 4,
                       QStringLiteral("Previsão da receita - ficha %1 - %2").arg(r.ficha).arg(r.codre),
                       {SampleLedger::debit(Conta::ReceitaARealizar, r.totor),
                        SampleLedger::credit(Conta::PrevisaoReceita, r.totor)},
                       {r.vingrupo, r.vincodigo});
    }
}

SampleBuilder::Revenue& SampleBuilder::revenueOf(int empresa, const QString& codre) {
    for (Revenue& r : m_revenues)
        if (r.empresa == empresa && r.codre == codre && r.extra == 0) return r;
    throw std::logic_error(("receita ausente na amostra: " + codre).toStdString());
}

// ---------------------------------------------------------------------------
// Extra-budgetary accounts: withholdings, transfers between entities, restos

void SampleBuilder::extras() {
    step(QStringLiteral("Cadastrando as contas extra-orçamentárias..."));
    const std::vector<std::tuple<int, int, int, QString>> subtypes{
        {1, 1, 0, "INSS - Instituto Nacional do Seguro Social"},
        {1, 2, 0, "RPPS - Regime Próprio de Previdência Social"},
        {1, 3, 0, "IRRF - Imposto de Renda Retido na Fonte"},
        {1, 4, 0, "ISSQN - Imposto Sobre Serviços"},
        {1, 5, 0, "Consignações Bancárias"},
        {4, 1, 0, "Transferências Financeiras - Poder Legislativo"},
        {4, 2, 0, "Transferências Financeiras - Fundos Municipais"},
        {4, 3, 0, "Outras Transferências Financeiras"},
    };
    for (const auto& [tipo, sub, unused, desc] : subtypes)
        insert("TCEMS_TIPOEXTRA", {"CODTIPO", "CODSUBTIPO", "DESCSUBTIPO"}, {tipo, sub, desc});

    struct Modelo {
        int empresa;
        int balco;
        const char* descricao;
        int tipo;
        int subtipo;
        bool receives;  // has a receipt ficha
        bool pays;      // has a payment ficha
        const char* creditor;
        int recipient;
        const char* recipientCodre;
    };
    const std::vector<Modelo> specs{
        {1, Conta::InssARecolher, "INSS Retido de Prestadores e Contratados", 1, 1, true, true, "INSS", 0, nullptr},
        {1, Conta::RppsARecolher, "Contribuição dos Servidores ao FUNPREV", 1, 2, true, true, "FUNPREV", 4, "1210.29.01.00"},
        {1, Conta::Consignacoes, "Consignações em Folha - Empréstimos Bancários", 1, 5, true, true, "BB", 0, nullptr},
        {1, Conta::TransferenciaLegislativo, "Duodécimo Repassado à Câmara Municipal", 4, 1, false, true, "CAMARA", 0,
         nullptr},
        {1, Conta::TransferenciaFundos, "Repasse ao Fundo Municipal de Saúde", 4, 2, false, true, "FMS", 0, nullptr},
        {1, Conta::RestosProcessados, "Restos a Pagar Processados", 0, -1, false, true, nullptr, 0, nullptr},
        {1, Conta::RestosNaoProcessados, "Restos a Pagar Não Processados", 0, -1, false, true, nullptr, 0, nullptr},
        {2, Conta::InssARecolher, "INSS Retido de Prestadores", 1, 1, true, true, "INSS", 0, nullptr},
        {2, Conta::RppsARecolher, "Contribuição dos Servidores ao FUNPREV", 1, 2, true, true, "FUNPREV", 4, "1210.29.01.00"},
        {2, Conta::IrrfARecolher, "IRRF Retido a Repassar ao Município", 1, 3, true, true, "PREFEITURA", 1, "1112.04.31.00"},
        {2, Conta::TransferenciaRecebida, "Duodécimo Recebido da Prefeitura", 4, 1, true, false, nullptr, 0, nullptr},
        {3, Conta::InssARecolher, "INSS Retido de Prestadores e Contratados", 1, 1, true, true, "INSS", 0, nullptr},
        {3, Conta::RppsARecolher, "Contribuição dos Servidores ao FUNPREV", 1, 2, true, true, "FUNPREV", 4, "1210.29.01.00"},
        {3, Conta::IrrfARecolher, "IRRF Retido a Repassar ao Município", 1, 3, true, true, "PREFEITURA", 1, "1112.04.31.00"},
        {3, Conta::TransferenciaRecebida, "Repasse Recebido da Prefeitura", 4, 2, true, false, nullptr, 0, nullptr},
        {3, Conta::RestosProcessados, "Restos a Pagar Processados", 0, -1, false, true, nullptr, 0, nullptr},
        {4, Conta::IrrfARecolher, "IRRF Retido a Repassar ao Município", 1, 3, true, true, "PREFEITURA", 1, "1112.04.31.00"},
        {4, Conta::DepositosTerceiros, "Depósitos de Terceiros - Cauções", 0, -1, true, false, nullptr, 0, nullptr},
        {4, Conta::RestosProcessados, "Restos a Pagar Processados", 0, -1, false, true, nullptr, 0, nullptr},
    };
    int next = 1;
    for (const Modelo& s : specs) {
        const Entity& e = entity(s.empresa);
        Extra x;
        x.extra = next++;
        x.empresa = s.empresa;
        x.balco = s.balco;
        x.descricao = QString::fromUtf8(s.descricao);
        x.tipo = s.tipo;
        x.subtipo = s.subtipo;
        x.account = e.mainAccount;
        if (s.creditor) {
            const QString c = QString::fromLatin1(s.creditor);
            x.creditor = c == QLatin1String("FUNPREV")      ? entity(4).selfSupplier
                         : c == QLatin1String("CAMARA")     ? entity(2).selfSupplier
                         : c == QLatin1String("FMS")        ? entity(3).selfSupplier
                         : c == QLatin1String("PREFEITURA") ? entity(1).selfSupplier
                                                            : m_named.at(c);
        }
        x.recipient = s.recipient;
        if (s.recipientCodre) x.recipientRevenue = revenueOf(s.recipient, QString::fromLatin1(s.recipientCodre)).ficha;
        // The restos a pagar accounts, and the fault kept in the pension fund
        // (an account whose court type was never set), have no court type.
        insert("EXTRA", {"EXTRA", "EMPRESA", "BALCO", "DESCRICAO", "VINGRUPO", "VINCODIGO", "TIPO_TCE", "SUBTIPO_TCE"},
               {x.extra, x.empresa, QString::number(x.balco), x.descricao, code3(e.empresa), code3(0),
                x.tipo > 0 ? Value(x.tipo) : Value(), x.subtipo >= 0 ? Value(x.subtipo) : Value()});
        if (s.receives) {
            x.recdis = m_nextRecdis++;
            insert("RECDIS", {"FICHA", "EMPRESA", "CODRE", "TOTOR", "EXTRA", "FICHA_EXTRA", "BALCO", "VINGRUPO", "VINCODIGO"},
                   {x.recdis, x.empresa, Value(), money(0), "S", x.extra, QString::number(x.balco), code3(e.empresa),
                    code3(0)});
            Revenue r;
            r.ficha = x.recdis;
            r.empresa = x.empresa;
            r.totor = 0;
            r.extra = x.extra;
            r.balco = x.balco;
            r.account = e.mainAccount;
            r.vingrupo = code3(e.empresa);
            r.vincodigo = code3(0);
            r.onlyByEvents = true;
            m_revenues.push_back(r);
        }
        if (s.pays) {
            x.desdis = m_nextFicha++;
            insert("DESDIS",
                   {"FICHA", "EMPRESA", "PODER", "ORGAO", "DOTAC", "EXTRA", "BALCO", "FICHA_EXTRA", "VINGRUPO", "VINCODIGO"},
                   {x.desdis, x.empresa, e.poder, e.orgao, money(0), "S", QString::number(x.balco), x.extra,
                    code3(e.empresa), code3(0)});
        }
        m_extras.push_back(x);
    }
}

int SampleBuilder::extraIndexOf(int empresa, int balco) const {
    for (size_t i = 0; i < m_extras.size(); ++i)
        if (m_extras[i].empresa == empresa && m_extras[i].balco == balco) return static_cast<int>(i);
    throw std::logic_error("conta extra-orçamentária ausente na amostra");
}

const SampleBuilder::Extra& SampleBuilder::extraOf(int empresa, int balco) const {
    return m_extras[static_cast<size_t>(extraIndexOf(empresa, balco))];
}

// ---------------------------------------------------------------------------
// Amendments of the budget: decrees of supplementary and special credits

void SampleBuilder::amendments() {
    step(QStringLiteral("Lançando as alterações orçamentárias..."));
    struct Line {
        int ficha;  // index in m_fichas
        Cents value;
        int ie;
    };
    struct Decree {
        QString numero;
        QDate date;
        QString lei;
        QDate dtlei;
        std::vector<Line> lines;
    };
    std::vector<Decree> decrees;
    auto idx = [&](int empresa, const char* projativ, const char* catec, int fonte = -1) {
        return fichaIndexOf(empresa, QString::fromLatin1(projativ), QString::fromLatin1(catec), fonte);
    };
    auto share = [&](int index, int percent) {
        return m_fichas[static_cast<size_t>(index)].dotac * percent / 100 / 100 * 100;
    };
    const int f = m_large ? 3 : 1;
    // March: a supplementary credit by the reduction of another allocation,
    // authorised by a law of its own; a special credit for a consultancy that
    // the budget did not foresee; a supplementary credit from excess revenue
    // under the budget law.
    {
        const int up = idx(1, "2010", "3.3.90.30.00"), down = idx(1, "2017", "3.3.90.39.00");
        const Cents v = share(down, 8);
        decrees.push_back({QStringLiteral("015/%1").arg(m_year), QDate(m_year, 3, 10), "1251", QDate(m_year, 3, 4), {{up, v, 1}, {down, -v, 1}}});
        const int special = idx(1, "2003", "3.3.90.35.00"), from = idx(1, "2003", "3.3.90.39.00");
        const Cents s = 9000000LL * f;
        decrees.push_back(
            {QStringLiteral("016/%1").arg(m_year), QDate(m_year, 3, 22), "1252", QDate(m_year, 3, 18), {{special, s, 1}, {from, -s, 1}}});
        const int excess = idx(1, "2004", "3.3.90.30.00", 1);
        decrees.push_back({QStringLiteral("017/%1").arg(m_year), QDate(m_year, 3, 28), "1234", QDate(m_year - 1, 12, 15), {{excess, share(excess, 5), 2}}});
    }
    // Supplements of the payroll through the year under the budget law.
    const std::vector<std::tuple<int, int, const char*, const char*, const char*, const char*>> later{
        {5, 1, "2004", "3.1.90.11.00", "2017", "3.3.90.30.00"},
        {7, 3, "2008", "3.1.90.11.00", "2009", "3.3.90.39.00"},
        {8, 2, "2001", "3.1.90.11.00", "2001", "4.4.90.52.00"},
        {9, 1, "2010", "3.1.90.11.00", "2002", "3.3.90.39.00"},
        {10, 1, "2011", "3.3.90.32.00", "2014", "3.3.90.39.00"},
        {11, 1, "2003", "3.1.90.11.00", "2003", "4.4.90.52.00"},
    };
    int n = 18;
    for (const auto& [month, empresa, upAction, upCatec, downAction, downCatec] : later) {
        const int up = idx(empresa, upAction, upCatec), down = idx(empresa, downAction, downCatec);
        const Cents v = share(down, 10);
        decrees.push_back({QStringLiteral("%1/%2").arg(n++, 3, 10, QLatin1Char('0')).arg(m_year), dayIn(month, 10, 25), "1234",
                           QDate(m_year - 1, 12, 15), {{up, v, 1}, {down, -v, 1}}});
    }

    int nlanc = 1;
    for (const Decree& d : decrees) {
        insert("CADDECRETO", {"DECRETO", "DTLAN", "LEI", "DTLEI"}, {d.numero, d.date, d.lei, d.dtlei});
        for (const Line& l : d.lines) {
            Ficha& fi = m_fichas[static_cast<size_t>(l.ficha)];
            fi.amendments.emplace_back(d.date, l.value);
            insert("DESALD", {"NLANC", "FICHA", "DTLAN", "VALOR", "DECRETO", "IE"},
                   {nlanc++, fi.ficha, d.date, money(l.value), d.numero, l.ie});
            const int account = l.value < 0 ? Conta::AnulacaoDotacao
                                : fi.dotac == 0 ? Conta::CreditoEspecial
                                                : Conta::CreditoSuplementar;
            const QString text = QStringLiteral("Decreto nº %1 - %2 na ficha %3")
                                     .arg(d.numero, l.value < 0 ? QStringLiteral("anulação de dotação")
                                                                : QStringLiteral("crédito adicional"))
                                     .arg(fi.ficha);
            if (l.value > 0)
                m_ledger.entry(d.date, fi.empresa, 30, 30, text,
                               {SampleLedger::debit(account, l.value), SampleLedger::credit(Conta::CreditoDisponivel, l.value)},
                               {fi.vingrupo, fi.vincodigo}, fi.tipoorc);
            else
                m_ledger.entry(d.date, fi.empresa, 30, 31, text,
                               {SampleLedger::debit(Conta::CreditoDisponivel, -l.value), SampleLedger::credit(account, -l.value)},
                               {fi.vingrupo, fi.vincodigo}, fi.tipoorc);
        }
    }
}

// ---------------------------------------------------------------------------
// The multi-year plan (from two years before the exercise to the year after)
// and its laws

void SampleBuilder::ppa() {
    step(QStringLiteral("Cadastrando o PPA, a LDO e as ações..."));
    const int y = m_year;
    insert("PPA_CADASTRO", {"CODLEI", "MODULO", "TIPO_LANC", "LEI", "DTLEI", "DTPUBL", "ANOINI", "ANOFIM"},
           {1, "PPA", "NV", "1180", QDate(y - 3, 8, 30), QDate(y - 3, 9, 2), y - 2, y + 1});
    insert("PPA_CADASTRO", {"CODLEI", "MODULO", "TIPO_LANC", "LEI", "DTLEI", "DTPUBL"},
           {2, "LDO", "NV", "1220", QDate(y - 1, 7, 10), QDate(y - 1, 7, 13)});
    // An amendment in force from the start of the exercise, and one that
    // takes effect only in July (its actions do not count for this year).
    insert("PPA_CADASTRO", {"CODLEI", "MODULO", "TIPO_LANC", "LEI", "DTLEI", "DTPUBL", "DTINIALT"},
           {3, "ALT", "AL", "1236", QDate(y - 1, 11, 20), QDate(y - 1, 11, 23), QDate(y, 1, 1)});
    insert("PPA_CADASTRO", {"CODLEI", "MODULO", "TIPO_LANC", "LEI", "DTLEI", "DTPUBL", "DTINIALT"},
           {4, "ALT", "AL", "1262", QDate(y, 6, 15), QDate(y, 6, 17), QDate(y, 7, 1)});

    const QStringList programs{"0001", "0002", "0003", "0004", "0005", "0006", "0007", "0008", "0009", "0010"};
    for (int i = 0; i < programs.size(); ++i)
        insert("PPA_PROGRAMA", {"CODPROG", "PROGRAMA"}, {i + 1, programs[i]});

    // One action per key of the enacted budget; its resources for the
    // exercise (the plan's third year) equal the budget of that key.
    struct Key {
        int empresa;
        QString programa, poder, orgao, funcao, subfuncao, projativ;
        bool operator<(const Key& o) const {
            return std::tie(empresa, programa, poder, orgao, funcao, subfuncao, projativ) <
                   std::tie(o.empresa, o.programa, o.poder, o.orgao, o.funcao, o.subfuncao, o.projativ);
        }
    };
    std::map<Key, Cents> keys;
    std::vector<Key> order;
    for (const Ficha& f : m_fichas) {
        if (f.dotac == 0) continue;
        const Key k{f.empresa, f.programa, f.poder, f.orgao, f.funcao, f.subfuncao, f.projativ};
        if (!keys.count(k)) order.push_back(k);
        keys[k] += f.dotac;
    }
    int codacao = 1;
    for (const Key& k : order) {
        const Cents year3 = keys[k];
        const int meta = static_cast<int>(m_rng.between(1, 500));
        const bool included = k.projativ == QLatin1String("1004");  // added to the plan by law 3
        insert("PPA_ACOES",
               {"CODACAO", "CODPROG", "EMPRESA", "PODER", "ORGAO", "FUNCAO", "SUBFUNCAO", "PROJATIV", "META1", "META2",
                "META3", "META4", "ANO1", "ANO2", "ANO3", "ANO4", "TIPO_LANC", "CODLEI"},
               {codacao, k.programa.toInt(), k.empresa, k.poder, k.orgao, k.funcao, k.subfuncao, k.projativ,
                included ? 0 : meta, included ? 0 : meta, meta, meta, money(included ? 0 : year3 * 88 / 100),
                money(included ? 0 : year3 * 94 / 100), money(year3), money(year3 * 106 / 100),
                included ? "IN" : "NV", included ? Value(3) : Value(1)});
        // Law 3 also raised the goals and resources of some actions for the
        // plan's last year (never for the exercise).
        if (codacao % 4 == 1)
            insert("PPA_ACAOALT",
                   {"CODPROG", "CODACAO", "META1", "META2", "META3", "META4", "ANO1", "ANO2", "ANO3", "ANO4", "SITUACAO",
                    "CODLEI"},
                   {k.programa.toInt(), codacao, 0, 0, 0, meta / 10 + 1, money(0), money(0), money(0),
                    money(year3 * 5 / 100), "AL", 3});
        ++codacao;
    }
    // An action of the amendment in force only from July: left out of this
    // exercise's plan files.
    insert("PPA_ACOES",
           {"CODACAO", "CODPROG", "EMPRESA", "PODER", "ORGAO", "FUNCAO", "SUBFUNCAO", "PROJATIV", "META1", "META2",
            "META3", "META4", "ANO1", "ANO2", "ANO3", "ANO4", "TIPO_LANC", "CODLEI"},
           {codacao, 5, 1, "02", "04", "18", "541", "1005", 0, 0, 0, 1, money(0), money(0), money(0),
            money(150000000LL * entity(1).amountFactor), "IN", 4});
    insert("PPA_ACAOALT",
           {"CODPROG", "CODACAO", "META1", "META2", "META3", "META4", "ANO1", "ANO2", "ANO3", "ANO4", "SITUACAO", "CODLEI"},
           {5, codacao, 0, 0, 0, 1, money(0), money(0), money(0), money(20000000), "AL", 4});
}

}  // namespace prestador::sample
