// Writing the planned year: works and contracts, the commitments with their
// liquidations, payment orders, apportionments and retentions, the revenue
// collections, the registers that hang on them (agreements, assets, travel
// allowances, responsible persons, hand-entered annexes) and the journal.

#include "sample_builder.h"

#include "sample_chart.h"
#include "sample_documents.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace prestador::sample {

namespace {

using Kind = SampleBuilder::Kind;

Value text(const QString& s) { return s.isEmpty() ? Value() : Value(s); }

}  // namespace

SampleBuilder::Contract& SampleBuilder::contractOf(const QString& codigo) {
    for (Contract& k : m_contracts)
        if (k.codigo == codigo) return k;
    throw std::logic_error(("contrato ausente na amostra: " + codigo).toStdString());
}

int SampleBuilder::balcoOf(const QString& conta) const {
    for (const Account& a : m_accounts)
        if (a.conta == conta) return a.balco;
    throw std::logic_error(("conta bancária ausente na amostra: " + conta).toStdString());
}

// ---------------------------------------------------------------------------
// Public works, biddings and contracts

void SampleBuilder::worksAndContracts() {
    step(QStringLiteral("Cadastrando obras, licitações e contratos..."));
    const int y = m_year;
    const Cents f = m_large ? 3 : 1;
    m_works = {
        {1, 1, "0204001", "Em andamento", "Pavimentação asfáltica e drenagem de vias do Bairro Jardim América", "M2",
         "20282314", "54374812", "Ruas Pará, Goiás e Bahia - Bairro Jardim América", "Jardim América", 8400000, 300, y},
        {2, 1, "0204001", "Em andamento", "Construção de quadra poliesportiva coberta no Bairro Vila Nova", "M2",
         "20291105", "54381290", "Rua das Acácias, s/n - ao lado da Escola Municipal", "Vila Nova", 120000, 240, y},
        {3, 1, "0203001", "Em andamento", "Ampliação da Escola Municipal Rui Barbosa com quatro salas de aula", "UN",
         "20275530", "54369044", "Rua 15 de Novembro, 480", "Centro", 400, 180, y},
        {4, 3, "0206001", "Em andamento", "Construção da Unidade Básica de Saúde do Bairro Vila Nova", "M2", "20290870",
         "54380115", "Avenida Brasil, 2020", "Vila Nova", 42000, 270, y},
        // The pension fund's register of works is incomplete.
        {5, 4, "0207001", "", "Reforma e adequação da sede do FUNPREV", "M2", "20.15.30", "54371520",
         "Rua Marechal Rondon, 77", "Centro", 18000, 90, y},
    };
    for (const Work& w : m_works)
        insert("CADOBRA",
               {"NUMERO", "SEQUENCIAL", "ANO", "EMPRESA", "CODLO", "SITUACAO", "DESCRICAO", "UNIDADE", "QUANT",
                "LAT_INICIAL", "LONG_INICIAL", "LOCALIZACAO", "BAIRRO", "PRAZO"},
               {w.numero, w.numero, w.ano, w.empresa, w.codlo, text(w.situacao), w.descricao, w.unidade, money(w.quant),
                w.lat, w.lng, w.localizacao, w.bairro, w.prazo});
    fichaOf(1, "1001", "4.4.90.51.00", 0).work = 1;
    fichaOf(1, "1001", "4.4.90.51.00", 30).work = 1;
    fichaOf(1, "1004", "4.4.90.51.00", 24).work = 2;
    fichaOf(1, "1004", "4.4.90.51.00", 0).work = 2;
    fichaOf(1, "1003", "4.4.90.51.00").work = 3;
    fichaOf(3, "1002", "4.4.90.51.00").work = 4;

    auto dot = [&](int empresa, const char* projativ, const char* catec, int fonte = -1) {
        return fichaOf(empresa, QString::fromLatin1(projativ), QString::fromLatin1(catec), fonte).dotac;
    };
    const Cents pave = dot(1, "1001", "4.4.90.51.00", 0) * 80 / 100 + dot(1, "1001", "4.4.90.51.00", 30) * 85 / 100;
    const Cents court = dot(1, "1004", "4.4.90.51.00", 24) * 85 / 100 + dot(1, "1004", "4.4.90.51.00", 0) * 80 / 100;
    const Cents vehicles = dot(1, "2017", "3.3.90.39.00") * 60 / 100 / 1200 * 1200;
    m_contracts = {
        {contractCode(1), 1, poolSupplier(Construction), QDate(y, 1, 20), QDate(y, 1, 25), QDate(y, 12, 31), QDate(y, 1, 22),
         "Pavimentação asfáltica e drenagem - Bairro Jardim América", "Lei 8.666/93, art. 23, I, c", "OBRA CONCORRENCIA",
         "01", "01", pave, 1, 1},
        {contractCode(2), 1, poolSupplier(Services), QDate(y, 1, 4), QDate(y, 1, 4), QDate(y, 12, 31), QDate(y, 1, 6),
         "Manutenção preventiva e corretiva da frota municipal", "Lei 8.666/93, art. 23, II, b", "MAT / SERV - TOMADA",
         "03", "", vehicles, 0, 2},
        {contractCode(3), 1, poolSupplier(Fuel), QDate(y, 1, 2), QDate(y, 1, 2), QDate(y, 12, 31), QDate(y, 1, 4),
         "Fornecimento de combustíveis - ata de registro de preços", "Lei 10.520/2002", "PREGÃO PRESENCIAL", "02", "",
         dot(1, "2010", "3.3.90.30.00") * 72 / 100, 0, 3},
        {contractCode(4), 1, poolSupplier(Services), QDate(y, 3, 10), QDate(y, 3, 14), QDate(y, 6, 30), QDate(y, 3, 11),
         "Desinsetização e desratização de prédios públicos", "DISPENSA", "DISPENSA", "03", "", 780000 * f, 0, 0},
        {contractCode(5), 3, poolSupplier(Construction), QDate(y, 2, 10), QDate(y, 2, 15), QDate(y, 12, 31), QDate(y, 2, 11),
         "Construção da UBS do Bairro Vila Nova", "Lei 8.666/93, art. 23, I, b", "OBRA TOMADA", "01", "01",
         dot(3, "1002", "4.4.90.51.00") * 85 / 100, 4, 4},
        {contractCode(6), 2, poolSupplier(Services), QDate(y, 1, 8), QDate(y, 1, 12), QDate(y, 12, 31), QDate(y, 1, 9),
         "Limpeza e conservação do prédio da Câmara Municipal", "Lei 8.666/93, art. 23, II, a", "MAT / SERV - CONVITE",
         "03", "", dot(2, "2001", "3.3.90.39.00") * 60 / 100 / 1200 * 1200, 0, 5},
        {contractCode(7), 1, poolSupplier(Construction), QDate(y, 4, 5), QDate(y, 4, 12), QDate(y, 12, 31), QDate(y, 4, 6),
         "Construção de quadra poliesportiva coberta", "Lei 8.666/93, art. 23, I, b", "OBRA TOMADA", "01", "99", court, 2,
         6},
        {contractCode(8), 1, poolSupplier(Construction), QDate(y, 5, 2), QDate(y, 5, 9), QDate(y, 12, 31), QDate(y, 5, 3),
         "Ampliação da Escola Municipal Rui Barbosa", "Lei 8.666/93, art. 23, I, a", "OBRA CONVITE", "01", "02",
         dot(1, "1003", "4.4.90.51.00") * 85 / 100, 3, 7},
        {contractCode(9), 1, poolSupplier(Services), QDate(y, 3, 30), QDate(y, 4, 4), QDate(y, 9, 30), QDate(y, 3, 31),
         "Consultoria para revisão do Plano Diretor", "INEXIGIBILIDADE - art. 25, II", "INEXIGIBILIDADE", "03", "",
         9000000 * f * 95 / 100, 0, 0},
        // Published only next year.
        {contractCode(10), 1, poolSupplier(Services), QDate(y, 11, 18), QDate(y, 11, 21), QDate(y, 12, 31), QDate(y + 1, 1, 10),
         "Digitalização do arquivo público municipal", "Lei 8.666/93, art. 23, II, a", "MAT / SERV - CONVITE", "03", "",
         2800000 * f, 0, 8},
        // Its validity ends before it starts.
        {contractCode(11), 4, poolSupplier(Services), QDate(y, 1, 20), QDate(y, 12, 31), QDate(y, 1, 31), QDate(y, 1, 22),
         "Assessoria em investimentos do RPPS", "Lei 8.666/93, art. 23, II, a", "MAT / SERV - CONVITE", "03", "",
         1500000 * f, 0, 9},
        {contractCode(12), 4, poolSupplier(Services), QDate(y, 5, 10), QDate(y, 5, 12), QDate(y, 12, 31), QDate(y, 5, 11),
         "Cálculo atuarial do RPPS", "DISPENSA", "DISPENSA", "03", "", 1200000 * f, 0, 0},
    };
    contractOf(contractCode(1)).amendment = dot(1, "1001", "4.4.90.51.00", 0) * 8 / 100;
    contractOf(contractCode(2)).rescisao = QDate(y, 3, 31);

    for (const Contract& k : m_contracts) {
        if (!k.numlic) continue;
        insert("CADLICITACAO", {"NUMLIC", "PROCLIC"}, {k.numlic, yearCode(k.numlic, 6)});
        const int sector = k.codigo == contractCode(3) ? Fuel
                           : k.tipoco == QLatin1String("01")    ? Construction
                                                                : Services;
        std::vector<int> bidders{k.codif};
        while (bidders.size() < 3) {
            const int b = poolSupplier(sector);
            if (std::find(bidders.begin(), bidders.end(), b) == bidders.end()) bidders.push_back(b);
            else if (m_supplierPool.at(sector).size() < 3) bidders.push_back(poolSupplier(Commerce));
        }
        for (size_t i = 0; i < bidders.size(); ++i) {
            const Supplier& s = m_suppliers[static_cast<size_t>(bidders[i] - 1)];
            insert("PROLIC", {"NUMLIC", "CODIF", "NOME", "STATUS"}, {k.numlic, s.codif, s.nome, "A"});
            insert("CADPRO", {"NUMLIC", "CODIF", "SUBEM", "STATUS", "VATO1", "MOTIVO"},
                   {k.numlic, s.codif, static_cast<int>(i) + 1, i < 2 ? "C" : "N", money(k.valor * (100 + 4 * static_cast<Cents>(i)) / 100),
                    i == 0   ? QStringLiteral("Proposta vencedora - menor preço")
                    : i == 1 ? QStringLiteral("Segunda colocada")
                             : QStringLiteral("Desclassificada - preço acima do estimado")});
        }
    }
    for (const Contract& k : m_contracts) {
        const Supplier& s = m_suppliers[static_cast<size_t>(k.codif - 1)];
        insert("CONTRATOS",
               {"CODIGO", "EMPRESA", "CODIF", "CONTRATONUM", "ANO", "DTASSI", "VIGENI", "VIGENF", "DTPUBL", "VEICPUB",
                "DTANULA", "OBJETO", "OBJETO_COMPLETO", "VALCON", "ADITADO", "FLEGAL", "MODALI", "NUMLIC", "PROCLIC",
                "NUMLICMOD", "NPROLI", "TIPOCO", "TIPOCOOBRA", "NUMOBRA", "TIPO_CONTRATO", "RESPON", "RESPON_DOC",
                "EMPENHADOANT", "LIQUIDADOANT"},
               {k.codigo, k.empresa, k.codif, QStringLiteral("%1/%2").arg(k.codigo.left(4).mid(1)).arg(y), y, k.assinatura,
                k.inicio, k.fim, k.publicacao, "Diário Oficial do Município", k.rescisao.isValid() ? Value(k.rescisao) : Value(),
                k.objeto.left(60), k.objeto + QStringLiteral(", conforme termo de referência e proposta da contratada."),
                money(k.valor), money(k.amendment + (k.codigo == contractCode(2) ? k.valor * 5 / 100 : 0)),
                k.flegal, k.modali, k.numlic ? Value(k.numlic) : Value(),
                k.numlic ? Value(yearCode(k.numlic, 6)) : Value(),
                k.numlic ? Value(yearCode(k.numlic, 3)) : Value(),
                QStringLiteral("PA %1/%2").arg(m_rng.between(100, 999)).arg(y), k.tipoco, text(k.tipocoobra),
                k.numobra ? Value(k.numobra) : Value(), "P", s.contato.isEmpty() ? s.nome : s.contato,
                SampleDocuments::cpf(m_rng.between(100000000, 999999999)), money(0), money(0)});
    }
    insert("CONTRATOSADITAMENTO",
           {"CONTRATO", "TERMO", "DTLAN", "VALOR", "DESCRICAO", "VEIC_PUBLICACAO", "DTPUBLICACAO"},
           {contractCode(1), yearCode(1, 5), QDate(y, 3, 16), money(contractOf(contractCode(1)).amendment),
            "Acréscimo de serviços de drenagem pluvial (art. 65, § 1º, da Lei 8.666/93)", "Diário Oficial do Município",
            QDate(y, 3, 18)});
    insert("CONTRATOSADITAMENTO",
           {"CONTRATO", "TERMO", "DTLAN", "VALOR", "DESCRICAO", "VEIC_PUBLICACAO", "DTPUBLICACAO"},
           {contractCode(2), yearCode(1, 5), QDate(y, 2, 10), money(contractOf(contractCode(2)).valor * 5 / 100),
            "Reajuste do valor contratual pelo IPCA", "Diário Oficial do Município", QDate(y, 2, 12)});
    insert("CONTRATOSADITAMENTO",
           {"CONTRATO", "TERMO", "DTLAN", "VALOR", "DATAENCERRAMENTO", "DESCRICAO", "VEIC_PUBLICACAO", "DTPUBLICACAO"},
           {contractCode(6), yearCode(1, 5), QDate(y, 7, 1), money(0), QDate(y + 1, 6, 30), "Prorrogação do prazo de vigência",
            "Diário Oficial do Legislativo", QDate(y, 7, 4)});
}

// ---------------------------------------------------------------------------
// Revenue

void SampleBuilder::collect(const Revenue& r, const QDate& date, Cents value, const QString& history, int transfer,
                            int convenio) {
    if (value == 0) return;
    insert("RECEIT", {"FICHA", "DTLAN", "VAREC", "HISTO", "TRANSFENTIDADE", "CONVENIO"},
           {r.ficha, date, money(value), history.left(255), transfer ? Value(transfer) : Value(),
            convenio ? Value(convenio) : Value()});
    m_ledger.treasury(r.account, date, value);
    const int bank = balcoOf(r.account);
    if (r.extra == 0)
        m_ledger.entry(date, r.empresa, 10, 10, history.left(255),
                       {SampleLedger::debit(Conta::ReceitaRealizada, value), SampleLedger::credit(Conta::ReceitaARealizar, value),
                        SampleLedger::debit(bank, value), SampleLedger::credit(Conta::ReceitasRealizadas, value),
                        SampleLedger::debit(Conta::ApuracaoResultado, value), SampleLedger::credit(Conta::VariacaoAtiva, value)},
                       {r.vingrupo, r.vincodigo});
    else
        m_ledger.entry(date, r.empresa, 11, 11, history.left(255),
                       {SampleLedger::debit(bank, value), SampleLedger::credit(r.balco, value)}, {r.vingrupo, r.vincodigo});
}

void SampleBuilder::collections() {
    step(QStringLiteral("Lançando a arrecadação da receita..."));
    static const int iptu[] = {2, 30, 25, 15, 5, 4, 4, 3, 3, 3, 3, 3};
    const int y = m_year;
    const Cents f = m_large ? 3 : 1;
    for (const Revenue& r : std::vector<Revenue>(m_revenues)) {
        if (r.extra || r.onlyByEvents) continue;
        const Revenue* deduction = nullptr;
        for (const Revenue& d : m_revenues)
            if (d.deductionOf == r.ficha) deduction = &d;
        const bool iss = r.codre == QLatin1String("1113.05.00.00");
        const bool itbi = r.codre == QLatin1String("1112.08.00.00");
        const Cents yearly = iss ? r.totor * 60 / 100 : r.totor;
        for (int m = 1; m <= 12; ++m) {
            const int weight = r.pattern == 1 ? iptu[m - 1] : 1;
            const int total = r.pattern == 1 ? 100 : 12;
            const Cents monthly = m_rng.vary(yearly * weight / total, 6);
            const int times = (r.pattern == 2 ? 3 : 1) * (m_large ? 6 : 1);
            if (itbi && m == 3) {
                // A collection and the return of a duplicated February payment:
                // the month closes with less than nothing.
                collect(r, QDate(y, 3, 4), 80000 * f, QStringLiteral("ITBI - guia nº %1").arg(m_rng.between(1000, 9999)));
                collect(r, QDate(y, 3, 21), -150000 * f,
                        QStringLiteral("Estorno de ITBI arrecadado em duplicidade em fevereiro - guia nº %1")
                            .arg(m_rng.between(1000, 9999)));
                continue;
            }
            for (int t = 0; t < times; ++t) {
                QDate d;
                if (r.pattern == 2)
                    d = dayIn(m, 1 + 10 * (t % 3) + 8, 1 + 10 * (t % 3) + 9);
                else
                    d = dayIn(m, 2, 28);
                const Cents v = monthly / times;
                collect(r, d, v,
                        QStringLiteral("Arrecadação de %1 - %2").arg(r.codre, d.toString(QStringLiteral("dd/MM/yyyy"))));
                if (deduction)
                    collect(*deduction, d, -v * 20 / 100,
                            QStringLiteral("Dedução para formação do FUNDEB - %1").arg(d.toString(QStringLiteral("dd/MM/yyyy"))));
            }
        }
    }
    // The agreement with the State for the sports court: half in March, half
    // in August.
    const Revenue& agreement = revenueOf(1, QStringLiteral("2472.99.00.00"));
    for (const QDate& d : {QDate(y, 3, 9), QDate(y, 8, 10)})
        collect(agreement, d, agreement.totor / 2,
                QStringLiteral("Convênio nº 1/%1 com o Estado - construção de quadra poliesportiva").arg(y), 0, 1);
}

// ---------------------------------------------------------------------------
// Commitments, liquidations, payment orders

void SampleBuilder::writeCommitments() {
    step(QStringLiteral("Gravando empenhos, liquidações e ordens de pagamento..."));
    // Numbers in date order: commitments per entity, database keys overall,
    // payment orders overall and per entity.
    std::vector<size_t> order(m_commitments.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return m_commitments[a].date < m_commitments[b].date; });
    std::map<int, int> nempg;
    for (size_t i : order)
        if (!m_commitments[i].resto) m_commitments[i].nempg = ++nempg[m_commitments[i].empresa];

    struct Row {
        QDate date;
        size_t c;
        int kind;  // 0 the commitment, 1 an annulment, 2 a reinforcement
        size_t k;
        int pkemp;
    };
    std::vector<Row> rows;
    for (size_t i : order) {
        const Commitment& c = m_commitments[i];
        rows.push_back({c.date, i, 0, 0, 0});
        for (size_t k = 0; k < c.annulments.size(); ++k) rows.push_back({c.annulments[k].first, i, 1, k, 0});
        for (size_t k = 0; k < c.reinforcements.size(); ++k) rows.push_back({c.reinforcements[k].first, i, 2, k, 0});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.date < b.date; });
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].pkemp = static_cast<int>(i) + 1;
        if (rows[i].kind == 0) m_commitments[rows[i].c].pkemp = rows[i].pkemp;
    }

    struct PayRef {
        QDate date;
        size_t c;
        size_t in;
    };
    std::vector<PayRef> payments;
    for (size_t i : order)
        for (size_t k = 0; k < m_commitments[i].instalments.size(); ++k)
            if (m_commitments[i].instalments[k].payment) payments.push_back({m_commitments[i].instalments[k].payment->date, i, k});
    std::stable_sort(payments.begin(), payments.end(), [](const PayRef& a, const PayRef& b) { return a.date < b.date; });
    std::map<int, int> ordpgseq;
    for (size_t i = 0; i < payments.size(); ++i) {
        Payment& p = *m_commitments[payments[i].c].instalments[payments[i].in].payment;
        p.ordpg = static_cast<int>(i) + 1;
        p.ordpgseq = ++ordpgseq[m_commitments[payments[i].c].empresa];
    }

    const QStringList despesCols{"PKEMP",     "PKEMPA",   "FICHA",     "NEMPG",    "TPEM",      "DATAE",
                                 "VADEM",     "VAPAG",    "SUBEM",     "REFORCO",  "ANULA",     "PRODU",
                                 "CODIF",     "CODOBRA",  "CATEGORIA", "GRUPO",    "ELEMENTO",  "CATEC",
                                 "CONTRATO",  "CONVENIO", "PROC",      "ANO_RESTO", "CFPRO_ANT", "CODLO_ANT",
                                 "CATEC_ANT", "DT_INSERIR", "VINGRUPO", "VINCODIGO"};
    for (const Row& r : rows) {
        const Commitment& c = m_commitments[r.c];
        Cents vadem = c.value;
        QString produ = c.produ;
        QString reforco = QStringLiteral("N");
        Cents anula = 0;
        for (const auto& a : c.annulments) anula += a.second;
        int subem = static_cast<int>(c.instalments.size());
        for (const Instalment& in : c.instalments)
            if (in.annulDate.isValid()) ++subem;
        const QString number = QStringLiteral("%1/%2").arg(c.nempg).arg(c.resto ? c.anoResto : m_year);
        if (r.kind == 1) {
            vadem = -c.annulments[r.k].second;
            produ = QStringLiteral("Anulação de %1 do empenho nº %2 - %3")
                        .arg(vadem == -c.value ? QStringLiteral("total") : QStringLiteral("saldo"), number, c.produ)
                        .left(500);
            anula = 0;
            subem = 0;
        } else if (r.kind == 2) {
            vadem = c.reinforcements[r.k].second;
            produ = QStringLiteral("Reforço do empenho nº %1 - %2").arg(number, c.produ).left(500);
            reforco = QStringLiteral("S");
            anula = 0;
            subem = 0;
        }
        const bool budget = c.fichaIndex >= 0;
        insert("DESPES", despesCols,
               {r.pkemp, c.pkemp, c.ficha, c.nempg, c.tpem, r.date, money(vadem), money(0), subem, reforco, money(anula),
                produ, c.codif, c.codobra ? Value(c.codobra) : Value(), budget ? Value(c.catec.mid(0, 1)) : Value(),
                budget ? Value(c.catec.mid(2, 1)) : Value(), budget ? Value(c.catec.mid(7, 2)) : Value(),
                budget ? Value(c.catec) : Value(), r.kind == 0 ? text(c.contrato) : Value(),
                c.convenio ? Value(c.convenio) : Value(),
                QStringLiteral("PA %1/%2").arg(c.nempg, 4, 10, QLatin1Char('0')).arg(c.resto ? c.anoResto : m_year),
                c.resto ? Value(c.anoResto) : Value(), text(c.cfproAnt), text(c.codloAnt), text(c.catecAnt),
                c.resto ? c.inserted : r.date, text(c.vingrupo), text(c.vincodigo)});
        if (!budget) continue;
        const QString discri = QStringLiteral("%1 nº %2 - %3")
                                   .arg(r.kind == 1 ? QStringLiteral("Anulação do empenho")
                                        : r.kind == 2 ? QStringLiteral("Reforço do empenho")
                                                      : QStringLiteral("Empenho"),
                                        number, c.produ)
                                   .left(255);
        m_ledger.entry(r.date, c.empresa, r.kind == 1 ? 21 : 20, 20 + r.kind, discri,
                       {SampleLedger::debit(Conta::CreditoDisponivel, vadem),
                        SampleLedger::credit(Conta::DespesaEmpenhada, vadem),
                        SampleLedger::debit(Conta::EmpenhosEmitidos, vadem),
                        SampleLedger::credit(Conta::EmpenhosALiquidar, vadem)},
                       {c.vingrupo, c.vincodigo}, c.tipoorc);
    }

    // Liquidations and their annulments, invoices, retentions.
    for (size_t i : order) {
        const Commitment& c = m_commitments[i];
        const QString number = QStringLiteral("%1/%2").arg(c.nempg).arg(c.resto ? c.anoResto : m_year);
        int next = static_cast<int>(c.instalments.size());
        if (c.resto && c.inserted.month() != 1)
            m_ledger.entry(c.inserted, c.empresa, 4, 5,
                           QStringLiteral("Inscrição tardia em restos a pagar do empenho nº %1").arg(number),
                           {SampleLedger::debit(Conta::AtivoRealLiquido, c.value),
                            SampleLedger::credit(Conta::RestosProcessados, c.value)});
        for (size_t k = 0; k < c.instalments.size(); ++k) {
            const Instalment& in = c.instalments[k];
            const int numsub = static_cast<int>(k) + 1;
            const bool paid = in.payment.has_value();
            insert("DESSUB", {"PKEMP", "NUMSUB", "DTLIQ", "VADEM", "VAPAG", "DTPAG"},
                   {c.pkemp, numsub, in.date, money(in.value), money(paid ? in.value : 0),
                    paid ? Value(in.payment->date) : Value()});
            if (!in.invoice.isEmpty())
                insert("NOTA", {"PKEMP", "NUMSUB", "NOTA", "SERIE", "CONTROLE", "DTLAN", "VALOR"},
                       {c.pkemp, numsub, in.invoice, text(in.serie), text(in.aidf), in.date, money(in.value)});
            if (paid)
                for (const Retention& r : in.payment->retentions)
                    insert("DESCSUB", {"PKEMP", "NUMSUB", "FICHA", "VALOR", "COMP"},
                           {c.pkemp, numsub, r.revenueFicha, money(r.value), "S"});
            const QString liq = QStringLiteral("Liquidação nº %1 do empenho nº %2 - %3").arg(numsub).arg(number, c.produ).left(255);
            if (c.fichaIndex >= 0)
                m_ledger.entry(in.date, c.empresa, 22, 23, liq,
                               {SampleLedger::debit(Conta::EmpenhosALiquidar, in.value),
                                SampleLedger::credit(Conta::EmpenhosAPagar, in.value),
                                SampleLedger::debit(Conta::DespesasRealizadas, in.value),
                                SampleLedger::credit(Conta::CredoresDoExercicio, in.value),
                                SampleLedger::debit(Conta::VariacaoPassiva, in.value),
                                SampleLedger::credit(Conta::ApuracaoResultado, in.value)},
                               {c.vingrupo, c.vincodigo}, c.tipoorc);
            else if (c.resto && c.nonProcessed)
                m_ledger.entry(in.date, c.empresa, 28, 28, liq,
                               {SampleLedger::debit(Conta::RestosNaoProcessados, in.value),
                                SampleLedger::credit(Conta::RestosProcessados, in.value)});
            if (in.annulDate.isValid()) {
                const int annulling = ++next;
                const bool returned = paid && in.payment->annulled.isValid();
                insert("DESSUB", {"PKEMP", "NUMSUB", "NUMSUBA", "DTLIQ", "VADEM", "VAPAG", "DTPAG"},
                       {c.pkemp, annulling, numsub, in.annulDate, money(-in.value), money(returned ? -in.value : 0),
                        returned ? Value(in.payment->annulled) : Value()});
                if (!in.invoice.isEmpty())
                    insert("NOTA", {"PKEMP", "NUMSUB", "NOTA", "SERIE", "CONTROLE", "DTLAN", "VALOR"},
                           {c.pkemp, annulling, in.invoice, text(in.serie), text(in.aidf), in.annulDate, money(-in.value)});
                m_ledger.entry(in.annulDate, c.empresa, 23, 25,
                               QStringLiteral("Anulação da liquidação nº %1 do empenho nº %2").arg(numsub).arg(number),
                               {SampleLedger::debit(Conta::EmpenhosALiquidar, -in.value),
                                SampleLedger::credit(Conta::EmpenhosAPagar, -in.value),
                                SampleLedger::debit(Conta::DespesasRealizadas, -in.value),
                                SampleLedger::credit(Conta::CredoresDoExercicio, -in.value),
                                SampleLedger::debit(Conta::VariacaoPassiva, -in.value),
                                SampleLedger::credit(Conta::ApuracaoResultado, -in.value)},
                               {c.vingrupo, c.vincodigo}, c.tipoorc);
            }
        }
        if (c.traveller.size()) {
            const Cents daily = 32000 * (m_large ? 3 : 1);
            const int days = static_cast<int>(std::max<Cents>(1, c.value / daily));
            insert("TCMCE_DIARIA",
                   {"CODIGO", "PKEMP", "NOME", "CIDADE", "UF", "MOTIVO", "QTD", "VLR_TOTAL", "DT_SAIDA", "DT_CHEGADA"},
                   {++m_nextTravel, c.pkemp, c.traveller, "Campo Grande", "MS", c.produ, Decimal(days * 10, 1),
                    money(c.value), c.date, c.date.addDays(days)});
        }
        if (c.advance) insert("DESPESAD", {"PKEMP", "TIPO"}, {c.pkemp, "M"});
    }

    // Payment orders, their apportionment to the commitments, the cash.
    int rateio = 0;
    for (const PayRef& ref : payments) {
        const Commitment& c = m_commitments[ref.c];
        const Instalment& in = c.instalments[ref.in];
        const Payment& p = *in.payment;
        const int numsub = static_cast<int>(ref.in) + 1;
        const Cents withheld = p.withheld();
        const Cents net = in.value - withheld;
        const QString number = QStringLiteral("%1/%2").arg(c.nempg).arg(c.resto ? c.anoResto : m_year);
        const QDate issued = std::max(in.date, p.date.addDays(-2));
        insert("ORDPAG", {"ORDPG", "ORDPGSEQ", "EMPRESA", "DATAE", "DTPAG", "COMP", "VALOR", "DESCO", "PRODU"},
               {p.ordpg, p.ordpgseq, c.empresa, issued, p.date, "S", money(in.value), money(withheld), p.history.left(500)});
        insert("SUBORD", {"PKEMP", "NUMSUB", "ORDPG"}, {c.pkemp, numsub, p.ordpg});
        const bool cash = balcoOf(p.conta) == Conta::Caixa;
        const QString cheque = cash ? QStringLiteral("DINHEIRO") : QString::number(850000 + p.ordpg);
        const QStringList cols{"ID", "ORDPG", "ORDPGSEQ", "EMPRESA", "PKEMP", "NEMPG", "NUMSUB", "CONTA", "DTLAN", "VALOR",
                               "CHEQN", "ITEM"};
        if (!p.withoutApportionment) {
            const int onto = p.apportionedInstalment ? p.apportionedInstalment : numsub;
            if (net - p.apportionmentGap > 0)
                insert("RATEIO_PAGAMENTO", cols,
                       {++rateio, p.ordpg, p.ordpgseq, c.empresa, c.pkemp, c.nempg, onto, p.conta, p.date,
                        money(net - p.apportionmentGap), cheque, "00001"});
            if (withheld > 0)
                insert("RATEIO_PAGAMENTO", cols,
                       {++rateio, p.ordpg, p.ordpgseq, c.empresa, c.pkemp, c.nempg, onto, p.conta, p.date, money(withheld),
                        "DESCONTO", "00002"});
            if (p.annulled.isValid())
                insert("RATEIO_PAGAMENTO", cols,
                       {++rateio, p.ordpg, p.ordpgseq, c.empresa, c.pkemp, c.nempg, numsub, p.conta, p.annulled, money(-net),
                        QStringLiteral("ESTORNO"), "00001"});
        }
        for (const Retention& r : p.retentions)
            insert("RECEIT", {"FICHA", "DTLAN", "VAREC", "HISTO"},
                   {r.revenueFicha, p.date, money(r.value),
                    QStringLiteral("Retenção na ordem de pagamento nº %1 - empenho nº %2").arg(p.ordpgseq).arg(number)});

        const int bank = balcoOf(p.conta);
        std::vector<SampleLedger::Line> lines;
        if (c.fichaIndex >= 0) {
            lines = {SampleLedger::debit(Conta::EmpenhosAPagar, in.value), SampleLedger::credit(Conta::EmpenhosPagos, in.value),
                     SampleLedger::debit(Conta::CredoresDoExercicio, in.value)};
        } else if (c.resto) {
            lines = {SampleLedger::debit(Conta::RestosProcessados, in.value)};
        } else {
            lines = {SampleLedger::debit(m_extras[static_cast<size_t>(c.extraIndex)].balco, in.value)};
        }
        lines.push_back(SampleLedger::credit(bank, net));
        for (const Retention& r : p.retentions) {
            if (r.extra) {
                for (const Extra& x : m_extras)
                    if (x.extra == r.extra) lines.push_back(SampleLedger::credit(x.balco, r.value));
            } else {
                lines.insert(lines.end(), {SampleLedger::credit(Conta::ReceitasRealizadas, r.value),
                                           SampleLedger::debit(Conta::ReceitaRealizada, r.value),
                                           SampleLedger::credit(Conta::ReceitaARealizar, r.value),
                                           SampleLedger::debit(Conta::ApuracaoResultado, r.value),
                                           SampleLedger::credit(Conta::VariacaoAtiva, r.value)});
            }
        }
        const int ie = c.fichaIndex >= 0 ? 24 : c.resto ? 27 : 26;
        m_ledger.treasury(p.conta, p.date, -net);
        m_ledger.entry(p.date, c.empresa, ie, ie,
                       QStringLiteral("Pagamento da ordem nº %1 - empenho nº %2 - %3").arg(p.ordpgseq).arg(number, c.produ).left(255),
                       lines, {c.vingrupo, c.vincodigo}, c.tipoorc);
        if (p.annulled.isValid()) {
            for (auto& l : lines) std::swap(l.debit, l.credit);
            m_ledger.treasury(p.conta, p.annulled, net);
            m_ledger.entry(p.annulled, c.empresa, 25, 25,
                           QStringLiteral("Estorno do pagamento da ordem nº %1 - empenho nº %2 - devolvido pelo banco")
                               .arg(p.ordpgseq)
                               .arg(number),
                           lines, {c.vingrupo, c.vincodigo}, c.tipoorc);
        }
    }
}

// ---------------------------------------------------------------------------
// Registers that hang on the year's events

void SampleBuilder::registries() {
    step(QStringLiteral("Cadastrando convênios, bens e responsáveis..."));
    const int y = m_year;
    const Cents f = m_large ? 3 : 1;
    Cents apae = 0;
    for (const Commitment& c : m_commitments)
        if (c.convenio == 2) apae += c.value;
    insert("CADCONV", {"NUMCONV", "EMPRESA", "DATA", "CODIF", "CODIF_CONC", "ESPECIF", "NOME", "VALOR", "TIPOPRES"},
           {1, 1, QDate(y, 3, 8), entity(1).selfSupplier, m_named.at("ESTADO"),
            "Construção de quadra poliesportiva coberta no Bairro Vila Nova", "Desporto e Lazer",
            money(revenueOf(1, QStringLiteral("2472.99.00.00")).totor), "Final - 60 dias após vigência"});
    insert("CADCONV", {"NUMCONV", "EMPRESA", "DATA", "CODIF", "CODIF_CONC", "ESPECIF", "NOME", "VALOR", "TIPOPRES"},
           {2, 1, QDate(y, 2, 1), m_named.at("APAE"), entity(1).selfSupplier,
            "Atendimento especializado a pessoas com deficiência", "Assistência Social", money(apae),
            "Trimestral - 30 dias/repasse"});
    insert("CADCONVADITAMENTO", {"CONVENIO", "TERMO", "DTLAN", "VALOR", "DESCRICAO"},
           {2, yearCode(1, 5), QDate(y, 3, 21), money(1500000 * f), "Ampliação do número de pessoas atendidas"});

    // Contracts: what has been committed and liquidated on each.
    for (const Contract& k : m_contracts) {
        Cents committed = 0, liquidated = 0;
        for (const Commitment& c : m_commitments) {
            if (c.contrato != k.codigo) continue;
            committed += c.value;
            for (const Instalment& in : c.instalments) liquidated += in.value;
        }
        m_db.execute(QStringLiteral("UPDATE CONTRATOS SET EMPENHADO = ?, LIQUIDADO = ?, SALDOEMPENHAR = ?, "
                                    "SALDOLIQUIDAR = ? WHERE CODIGO = ?"),
                     {money(committed), money(liquidated), money(std::max<Cents>(0, k.valor + k.amendment - committed)),
                      money(committed - liquidated), k.codigo});
    }

    // Assets: departments and sectors per unit, goods bought in earlier years
    // (some written off), and one good for each liquidation of equipment.
    insert("PT_CADBAI", {"CODIGO_BAI", "DESCRICAO_BAI"}, {1, "Bem inservível"});
    insert("PT_CADBAI", {"CODIGO_BAI", "DESCRICAO_BAI"}, {2, "Furto ou roubo"});
    insert("PT_CADBAI", {"CODIGO_BAI", "DESCRICAO_BAI"}, {3, "Doação a outra entidade"});
    std::map<QString, int> sectors;
    int dept = 0;
    for (const Ficha& fi : m_fichas) {
        if (sectors.count(fi.codlo)) continue;
        ++dept;
        insert("PT_CADPATD", {"CODIGO_DES", "CODLO_DES", "EMPRESA_DES"}, {dept, fi.codlo, fi.empresa});
        insert("PT_CADPATS", {"CODIGO_SET", "CODIGO_DES_SET", "CODLO"}, {dept, dept, fi.codlo});
        sectors[fi.codlo] = dept;
    }
    static const char* const goods[] = {"Mesa de escritório em MDF", "Cadeira giratória", "Armário de aço 2 portas",
                                        "Microcomputador", "Impressora multifuncional", "Aparelho de ar condicionado",
                                        "Bebedouro industrial", "Veículo utilitário", "Roçadeira costal",
                                        "Geladeira 400 litros"};
    int asset = 0, movement = 0;
    const int old = m_large ? 200 : 20;
    for (int i = 0; i < old; ++i) {
        const int sector = 1 + static_cast<int>(m_rng.below(dept));
        const Cents value = m_rng.between(30000, 900000) * f;
        insert("PT_CADPAT",
               {"CODIGO_PAT", "CODIGO_GRU_PAT", "CHAPA_PAT", "DISCR_PAT", "ORIG_PAT", "NUMLIC_PAT", "CODIGO_SET_PAT"},
               {++asset, "52.01", QStringLiteral("%1").arg(asset, 6, 10, QLatin1Char('0')),
                QString::fromUtf8(m_rng.pick(goods)), i % 7 == 0 ? "D" : "C", Value(), sector});
        insert("PT_MOVBEM", {"CODIGO_MOV", "CODIGO_PAT_MOV", "TIPO_MOV", "DATA_MOV", "VALOR_MOV"},
               {++movement, asset, "A", QDate(y - 2, 1 + i % 12, 10), money(value)});
        if (i % 6 == 1)  // written off: two in March, the others through the year
            insert("PT_MOVBEM", {"CODIGO_MOV", "CODIGO_PAT_MOV", "TIPO_MOV", "DATA_MOV", "VALOR_MOV", "CODIGO_BAI"},
                   {++movement, asset, "B", i < 12 ? QDate(y, 3, 10 + i) : dayIn(1 + i % 12, 5, 25), money(value),
                    1 + i % 3});
    }
    for (const Commitment& c : m_commitments) {
        if (c.fichaIndex < 0 || m_fichas[static_cast<size_t>(c.fichaIndex)].kind != Kind::Equipment) continue;
        const Ficha& fi = m_fichas[static_cast<size_t>(c.fichaIndex)];
        for (const Instalment& in : c.instalments) {
            ++asset;
            insert("PT_CADPAT",
                   {"CODIGO_PAT", "CODIGO_GRU_PAT", "CHAPA_PAT", "DISCR_PAT", "ORIG_PAT", "NEMPG_PAT", "NUMLIC_PAT",
                    "CODIGO_SET_PAT"},
                   {asset, "52.01", QStringLiteral("%1").arg(asset, 6, 10, QLatin1Char('0')),
                    QString::fromUtf8(m_rng.pick(goods)), "C", c.nempg, Value(), sectors.at(fi.codlo)});
            insert("PT_CADPAT_EMPEN", {"CODIGO_PAT_PTE", "NEMPG_PTE"}, {asset, c.nempg});
            insert("PT_MOVBEM", {"CODIGO_MOV", "CODIGO_PAT_MOV", "TIPO_MOV", "DATA_MOV", "VALOR_MOV"},
                   {++movement, asset, "A", in.date, money(in.value)});
        }
    }

    // Responsible persons of each entity, from its signatories.
    int codigo = 0;
    for (const Entity& e : m_entities)
        for (const Signatory& s : e.signatories)
            insert("RESPONSAVEIS",
                   {"EMPRESA", "CODIGO", "NOME", "CARGO", "RG", "ORGAO_EXP", "CPF", "ENDERECO", "NUMERO", "BAIRRO",
                    "MUNICIPIO", "ESTADO", "CEP", "DDDFONE", "FONE", "DATA_INICIO", "DATA_FIM", "EMAIL", "TIPO_RELAT",
                    "CRC", "UF_CRC"},
                   {e.empresa, ++codigo, s.nome, s.cargo, s.rg, "SSP/MS", s.cpf, s.endereco.section(QLatin1Char(','), 0, 0),
                    s.endereco.section(QLatin1String(", "), 1).left(4), s.bairro, "São José do Sul", "MS", "79560000",
                    s.fone.left(2), s.fone.mid(2, 8), QDate(y - 3, 1, 1), QDate(y, 12, 31), s.email, s.relat,
                    text(s.crc), s.crc.isEmpty() ? Value() : Value("MS")});
}

// ---------------------------------------------------------------------------
// Hand-entered annexes of March

void SampleBuilder::annexes() {
    step(QStringLiteral("Digitando os anexos da prestação de contas..."));
    const int y = m_year;
    const QString year = QString::number(y);
    auto liquidated = [&](int empresa, int month, auto&& pick) {
        Cents s = 0;
        for (const Commitment& c : m_commitments) {
            if (c.empresa != empresa || c.fichaIndex < 0 || !pick(m_fichas[static_cast<size_t>(c.fichaIndex)])) continue;
            for (const Instalment& in : c.instalments)
                if (in.date.month() == month && in.date.year() == y) s += in.value;
        }
        return s;
    };
    auto paid = [&](int empresa, int month, auto&& pick) {
        Cents s = 0;
        for (const Commitment& c : m_commitments) {
            if (c.empresa != empresa || c.fichaIndex < 0 || !pick(m_fichas[static_cast<size_t>(c.fichaIndex)])) continue;
            for (const Instalment& in : c.instalments)
                if (in.payment && in.payment->date.month() == month && in.payment->date.year() == y) s += in.value;
        }
        return s;
    };
    // Contributions of each area: education, health, FUNDEB 60%, the others.
    auto area = [](const Ficha& f) {
        if (f.tipo == QLatin1String("FM")) return 2;
        if (f.funcao == QLatin1String("12")) return 0;
        if (f.funcao == QLatin1String("10")) return 1;
        return 3;
    };
    for (const auto& [table, patronal, servants] :
         {std::tuple{"TCEMT_ANX_VII", Kind::PatronalRpps, Kind::Payroll}, std::tuple{"TCEMT_ANX_VIII", Kind::PatronalInss, Kind::Temporary}}) {
        for (const Entity& e : m_entities) {
            if (e.empresa == 4) continue;
            QStringList cols{"CODIGO", "ENTIDADE", "MES", "ANO"};
            Params vals{0, e.empresa, "03", year};
            const char* prefixes[] = {"ED", "SA", "FU", "DE"};
            bool any = false;
            for (int a = 0; a < 4; ++a) {
                auto is = [&](Kind k) { return [&, k](const Ficha& f) { return f.kind == k && area(f) == a; }; };
                const Cents before = liquidated(e.empresa, 2, is(patronal));
                const Cents now = liquidated(e.empresa, 3, is(patronal));
                const Cents sent = paid(e.empresa, 3, is(patronal));
                const int rate = servants == Kind::Payroll ? 11 : 9;
                const Cents withheldBefore = liquidated(e.empresa, 2, is(servants)) * rate / 100;
                const Cents withheld = liquidated(e.empresa, 3, is(servants)) * rate / 100;
                any = any || now || withheld;
                for (int v = 1; v <= 8; ++v) cols << QStringLiteral("%1_VALOR%2").arg(QString::fromLatin1(prefixes[a])).arg(v);
                vals.insert(vals.end(), {money(before), money(now), money(sent), money(before + now - sent),
                                         money(withheldBefore), money(withheld), money(withheldBefore),
                                         money(withheld)});
            }
            if (any) insert(QString::fromLatin1(table), cols, vals);
        }
    }
    insert("TCEMT_ANX_XXIV",
           {"CODIGO", "ENTIDADE", "LEI", "DATA", "VIGENCIA", "SEGMENTO", "VALOR", "TIPOBENEFICIO", "FINALIDADE"},
           {0, 1, QStringLiteral("1248/%1").arg(y), QDate(y, 3, 2), QDate(y, 12, 31), "Indústrias instaladas no Distrito Industrial",
            money(12500000), "Isenção de IPTU", "Incentivo à instalação de indústrias e à geração de empregos"});
    insert("TCEMT_ANX_XXV", {"CODIGO", "ENTIDADE", "LEI", "DATA", "VIGENCIA", "EMPRESA"},
           {0, 1, QStringLiteral("1248/%1").arg(y), QDate(y, 3, 2), QDate(y, 12, 31), "Frigorífico Vale do Sucuriú Ltda"});
    insert("TCEMT_ANX_XXV", {"CODIGO", "ENTIDADE", "LEI", "DATA", "VIGENCIA", "EMPRESA"},
           {0, 1, QStringLiteral("1248/%1").arg(y), QDate(y, 3, 2), QDate(y, 12, 31), "Laticínios Serra Azul Ltda"});
    insert("TCEMT_ANX_XXIX", {"CODIGO", "ENTIDADE", "DATA", "PROCESSO", "MOTIVO", "RESPONSAVEL"},
           {0, 1, QDate(y, 3, 14), QStringLiteral("TCE-001/%1").arg(y), QStringLiteral("Omissão na prestação de contas de convênio de %1").arg(y - 2),
            entity(1).signatories[4].nome});
    insert("TCEMT_ANX_XXX",
           {"CODIGO", "ENTIDADE", "MES", "ANO", "PROCESSO", "PERIODO", "MOTIVO", "RESPONSAVEL", "CPF", "ENDRESP",
            "CONCLUSAO", "VALOR", "PROCESSO_TCE"},
           {0, 1, "03", year, QStringLiteral("TCE-004/%1").arg(y - 1), QStringLiteral("01/01/%1 a 31/12/%1").arg(y - 1),
            "Desaparecimento de bens patrimoniais", personName(), SampleDocuments::cpf(m_rng.between(100000000, 999999999)),
            address(), "Responsabilidade apurada; valor ressarcido ao erário em parcela única.", money(1840000),
            QStringLiteral("TC/MS 12.345/%1").arg(y - 1)});

    // The pension fund.
    auto receivedFrom = [&](int from, int month, int balco) {
        Cents s = 0;
        for (const Commitment& c : m_commitments)
            if (c.empresa == from && c.extraIndex >= 0 && m_extras[static_cast<size_t>(c.extraIndex)].balco == balco)
                for (const Instalment& in : c.instalments)
                    if (in.payment && in.payment->date.month() == month) s += in.value;
        return s;
    };
    auto patronalFrom = [&](int from, int month) {
        return paid(from, month, [](const Ficha& f) { return f.kind == Kind::PatronalRpps; });
    };
    const Cents servPrf = receivedFrom(1, 3, Conta::RppsARecolher), servCam = receivedFrom(2, 3, Conta::RppsARecolher),
                servAdm = receivedFrom(3, 3, Conta::RppsARecolher);
    const Cents patrPrf = patronalFrom(1, 3), patrCam = patronalFrom(2, 3), patrAdm = patronalFrom(3, 3);
    const Cents interest = revenueOf(4, QStringLiteral("1325.01.00.00")).totor / 12;
    insert("TCEMS_ANX_XXXI",
           {"CODIGO", "ENTIDADE", "MES", "ANO", "VALOR_SERV_PRF", "VALOR_SERV_CAM", "VALOR_SERV_ADM", "VALOR_PATR_PRF",
            "VALOR_PATR_CAM", "VALOR_PATR_ADM", "VALOR_INAT_PEN", "VALOR_APLC_FIN", "VALOR_COMP_FIN", "VALOR_MULT_JUR",
            "VALOR_OUTR_REC", "VALOR_TOTAL"},
           {0, 4, "03", year, money(servPrf), money(servCam), money(servAdm), money(patrPrf), money(patrCam),
            money(patrAdm), money(0), money(interest), money(0), money(0), money(0),
            money(servPrf + servCam + servAdm + patrPrf + patrCam + patrAdm + interest)});
    insert("TCEMT_ANX_XXXII", {"CODIGO", "ENTIDADE", "MES", "ANO", "VL_PROV", "VL_OUTR", "VL_DADM", "VL_DAPL"},
           {0, 4, "03", year, money(paid(4, 3, [](const Ficha& f) { return f.kind == Kind::Retirement; })), money(0),
            money(paid(4, 3, [](const Ficha& f) { return f.kind != Kind::Retirement; })), money(0)});
    auto payroll = [&](int empresa) {
        return liquidated(empresa, 3, [](const Ficha& f) { return f.kind == Kind::Payroll; });
    };
    insert("TCEMT_ANX_XXXIII", {"CODIGO", "ENTIDADE", "MES", "ANO", "VL_PREF", "VL_CAMA", "VL_ADMI", "VL_INAT"},
           {0, 4, "03", year, money(payroll(1)), money(payroll(2)), money(payroll(3)), money(0)});
    insert("TCEMT_ANX_XXXIV",
           {"CODIGO", "ENTIDADE", "MES", "ANO", "AL_PATRONAL", "FU_PATRONAL", "AL_SERVIDOR", "FU_SERVIDOR", "AL_INATIVOS",
            "FU_INATIVOS", "AL_PENSIONI", "FU_PENSIONI"},
           {0, 4, "03", year, Decimal(1400, 2), "Lei Municipal nº 1.087/2009, art. 38, I", Decimal(1100, 2),
            "Lei Municipal nº 1.087/2009, art. 38, II", Decimal(1100, 2), "Lei Municipal nº 1.087/2009, art. 39",
            Decimal(1100, 2), "Lei Municipal nº 1.087/2009, art. 39"});
}

// ---------------------------------------------------------------------------
// Transfers between the accounts of an entity, so that no account is ever
// overdrawn: the account where most money arrives (the Union's transfers, in
// the prefeitura) covers the others on the day they would go below zero.

void SampleBuilder::sweep() {
    step(QStringLiteral("Transferindo recursos entre as contas bancárias..."));
    for (const Entity& e : m_entities) {
        const QString source = e.empresa == 1 ? QStringLiteral("23.456-7") : e.mainAccount;
        const Cents cushion = 5000000LL * e.amountFactor * e.replicas;
        for (const Account& a : m_accounts) {
            if (a.empresa != e.empresa || a.conta == source || a.balco == Conta::Caixa || a.balco / 100 == 3114) continue;
            Cents balance = 0;
            for (const auto& [date, flow] : m_ledger.dailyMoves(a.conta)) {
                balance += flow;
                if (balance >= 0) continue;
                const Cents amount = (cushion - balance + 999999) / 1000000 * 1000000;
                m_ledger.treasury(source, date, -amount);
                m_ledger.treasury(a.conta, date, amount);
                m_ledger.entry(date, e.empresa, 29, 29,
                               QStringLiteral("Transferência bancária da conta %1 para a conta %2").arg(source, a.conta),
                               {SampleLedger::debit(a.balco, amount), SampleLedger::credit(balcoOf(source), amount)});
                balance += amount;
            }
        }
    }
}

// ---------------------------------------------------------------------------

void SampleBuilder::finish() {
    step(QStringLiteral("Gravando o diário e o movimento das contas..."));
    const qint64 total = m_ledger.rowCount();
    qint64 done = 0;
    m_ledger.write(m_db, [&] {
        tick();
        if (m_progress && (++done % 5000 == 0 || done == total))
            m_progress->progress(static_cast<int>(done * 100 / total), 100, 1);
    });
}

}  // namespace prestador::sample
