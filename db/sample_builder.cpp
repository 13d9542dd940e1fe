/*
 * Fills a database with a synthetic municipal accounting dataset for one exercise year. The random
 * generator is seeded from the options. run() calls a fixed sequence of phases inside a
 * transaction, and every row goes through insert(), which counts rows through tick() so that long
 * runs are committed in chunks. The phases share member state: client() fills m_entities, which
 * entity(), structure(), chart() and suppliers() read, and suppliers() fills m_suppliers, m_named
 * and m_supplierPool for the later phases. Every value comes from m_rng in call order, so adding,
 * removing or reordering a random draw changes every value generated after it. The Large option
 * multiplies the number of signatory records, suppliers and related rows.
 */
#include "sample_builder.h"

#include "sample_catalogue.h"
#include "sample_chart.h"
#include "sample_documents.h"

#include <stdexcept>

namespace prestador::sample {

namespace {

// Given-name pools for personName(), split by sex so that a second given name matches the first;
// the strings are UTF-8 literals and are read with QString::fromUtf8.
const char* const MaleNames[] = {"José",    "João",    "Antônio", "Francisco", "Carlos",   "Paulo",  "Pedro",
                                 "Lucas",   "Luiz",    "Marcos",  "Gabriel",   "Rafael",   "Daniel", "Marcelo",
                                 "Eduardo", "Felipe",  "Rodrigo", "Sebastião", "Vinícius", "Márcio", "Fábio",
                                 "Sérgio",  "André",   "Júlio",   "César",     "Joaquim",  "Otávio", "Renato"};
const char* const FemaleNames[] = {"Maria",   "Ana",     "Francisca", "Antônia", "Adriana", "Juliana", "Márcia",
                                   "Fernanda", "Patrícia", "Aline",   "Sandra",  "Camila",  "Amanda",  "Letícia",
                                   "Júlia",   "Luciana", "Vanessa",   "Mariana", "Gabriela", "Valéria", "Cláudia",
                                   "Tânia",   "Lúcia",   "Mônica",    "Débora",  "Sônia",   "Célia",   "Rosângela"};
const char* const Surnames[] = {"Silva",    "Santos",   "Oliveira",   "Souza",   "Rodrigues", "Ferreira",  "Alves",
                                "Pereira",  "Lima",     "Gomes",      "Ribeiro", "Carvalho",  "Almeida",   "Lopes",
                                "Soares",   "Fernandes", "Vieira",    "Barbosa", "Rocha",     "Dias",      "Nascimento",
                                "Andrade",  "Moreira",  "Nunes",      "Marques", "Machado",   "Mendes",    "Freitas",
                                "Cardoso",  "Ramos",    "Gonçalves",  "Araújo",  "Brandão",   "Guimarães", "Figueiredo",
                                "Magalhães", "Simões",  "Falcão",     "Damasceno", "Queiroz", "Xavier",    "Benites"};
// Connectors that personName() may place before the surnames, as in "Ana dos Santos Lima".
const char* const Particles[] = {"da", "de", "dos", "do"};
// Place names substituted for %1 in the firmName() patterns.
const char* const PlaceNames[] = {"Pantanal",      "Bom Jesus",     "Santa Rita",   "São Francisco", "Progresso",
                                  "Ipê Amarelo",   "Maracaju",      "Rio Pardo",    "Sucuriú",       "Três Irmãos",
                                  "Aquidauana",    "Bodoquena",     "Nova Esperança", "Estrela do Sul", "Boa Vista",
                                  "Guaicurus",     "Paranaíba",     "Terenos",      "Serra Azul",    "Vale Verde",
                                  "Campo Belo",    "Primavera",     "Santo Antônio", "Água Clara",   "Cerrado",
                                  "Taquari",       "Miranda",       "Apa",          "Amambai",       "Ivinhema"};
// Streets for address() and Districts for the signatories' BAIRRO; neither array is indexed
// directly, only through m_rng.pick.
const char* const Streets[] = {"Rua Dom Aquino",        "Avenida Afonso Pena",   "Rua 15 de Novembro",
                               "Rua Marechal Rondon",   "Avenida Brasil",        "Rua Pedro Celestino",
                               "Rua Barão do Rio Branco", "Avenida Mato Grosso", "Rua 26 de Agosto",
                               "Rua Antônio Maria Coelho", "Avenida Presidente Vargas", "Rua João Pessoa"};
const char* const Districts[] = {"Centro",         "Jardim América", "Vila Nova",     "Jardim das Flores",
                                 "São Francisco",  "Vila Operária",  "Parque dos Ipês", "Jardim Panorama",
                                 "Vila Santa Luzia", "Bairro Alto"};

// The text without its accents (for e-mail addresses).
QString ascii(const QString& text) {
    // NFD decomposition splits an accented letter into its base letter plus a combining mark, and
    // the loop keeps only code units below 128, so "José" becomes "Jose" and "Gonçalves" becomes
    // "Goncalves".
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.unicode() < 128) out.append(c);
    return out;
}

}  // namespace

// m_large is true only for Size::Large, and every phase uses it to scale its counts; m_year is the
// exercise year from which all dates and year codes are derived.
SampleBuilder::SampleBuilder(Database& db, const Options& options, Interaction* progress)
    : m_db(db),
      m_progress(progress),
      m_rng(options.seed),
      m_year(options.exercicio),
      m_large(options.size == Size::Large) {}

// The order is a data dependency: client() must run before anything that calls entity() or loops
// over m_entities, and suppliers() must run before poolSupplier() or m_named are used.
void SampleBuilder::run() {
    m_db.begin();
    try {
        client();
        structure();
        chart();
        suppliers();
        accounts();
        budget();
        revenueFichas();
        extras();
        amendments();
        ppa();
        worksAndContracts();
        plan();
        writeCommitments();
        collections();
        registries();
        annexes();
        sweep();
        closingPositions();
        finish();
        m_db.commit();
    } catch (...) {
        // Only rows written since the last chunked commit in tick() are undone, because earlier
        // chunks are already committed. The inTransaction() check avoids calling rollback when no
        // transaction is open, and the exception is then rethrown unchanged.
        if (m_db.inTransaction()) m_db.rollback();
        throw;
    }
}

// ---------------------------------------------------------------------------
// Writing helpers

void SampleBuilder::insert(const QString& table, const QStringList& columns, const Params& values) {
    // Builds one placeholder per column, so three columns give "?, ?, ?". The caller must pass the
    // values in the same count and order as the columns, because they are bound by position.
    QString marks;
    for (qsizetype i = 0; i < columns.size(); ++i) marks += i ? QStringLiteral(", ?") : QStringLiteral("?");
    // The table and column names are pasted into the SQL text, and only the values are bound.
    // Every caller in this file passes literal names.
    m_db.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(QStringLiteral(", ")), marks))
        .execute(values);
    // Every inserted row passes through tick(), which keeps the row count used for the chunked
    // commits.
    tick();
}

// m_rows counts every row inserted through insert(). On the 250000th row, the 500000th row and so
// on, the open transaction is committed and a new one begins, so run() keeps a transaction open
// throughout.
void SampleBuilder::tick() {
    // A few large transactions rather than one huge one: the server keeps an
    // undo log for each transaction.
    if (++m_rows % 250000 == 0) {
        m_db.commit();
        m_db.begin();
    }
}

void SampleBuilder::step(const QString& text) {
    // 19 equals the number of phase calls in run(), so the progress bar reaches its maximum as the
    // last phase reports.
    constexpr int Steps = 19;
    // Without a progress sink the method returns before m_step is incremented, so the counter only
    // advances while progress is being reported.
    if (!m_progress) return;
    m_progress->status(text);
    // m_step is passed before it is incremented, so the first call reports 0 of 19.
    m_progress->progress(m_step++, Steps);
}

// The sex is drawn first, and it decides both given names. A second given name and a connector are
// each optional draws, and two surnames always follow, for example "Maria" + " Júlia" + " da" + "
// Silva" + " Santos".
QString SampleBuilder::personName() {
    const bool female = m_rng.chance(50);
    QString name = QString::fromUtf8(female ? m_rng.pick(FemaleNames) : m_rng.pick(MaleNames));
    if (m_rng.chance(30)) name += QLatin1Char(' ') + QString::fromUtf8(female ? m_rng.pick(FemaleNames) : m_rng.pick(MaleNames));
    if (m_rng.chance(40)) name += QLatin1Char(' ') + QString::fromUtf8(m_rng.pick(Particles));
    name += QLatin1Char(' ') + QString::fromUtf8(m_rng.pick(Surnames));
    name += QLatin1Char(' ') + QString::fromUtf8(m_rng.pick(Surnames));
    // The name is cut to 50 characters, which can cut a long name in the middle of a surname.
    return name.left(50);
}

// The sector selects the pattern table. Any value other than Commerce, Services or Construction
// falls to the fuel table.
QString SampleBuilder::firmName(int sector) {
    const QString place = QString::fromUtf8(m_rng.pick(PlaceNames));
    static const char* const commerce[] = {"Comercial %1",   "Distribuidora %1",         "Papelaria %1",
                                           "Supermercado %1", "Atacadista %1",           "Casa de Materiais %1",
                                           "Mercantil %1",   "Materiais de Construção %1", "Farmácia %1",
                                           "Móveis e Eletro %1"};
    static const char* const services[] = {"Prestadora de Serviços %1", "%1 Tecnologia em Sistemas",
                                           "Transportes %1",            "Manutenção e Serviços %1",
                                           "Clínica Médica %1",         "Laboratório de Análises %1",
                                           "Gráfica e Editora %1",      "Locadora de Veículos %1",
                                           "Vigilância e Segurança %1", "Limpeza e Conservação %1"};
    static const char* const construction[] = {"Construtora %1", "%1 Engenharia e Construções", "Pavimentadora %1",
                                               "Terraplenagem %1"};
    static const char* const fuel[] = {"Auto Posto %1", "%1 Auto Peças", "Posto de Combustíveis %1"};
    static const char* const suffixes[] = {" Ltda", " Ltda - ME", " Eireli", " Ltda - EPP"};
    QString pattern;
    switch (sector) {
    case Commerce: pattern = QString::fromUtf8(m_rng.pick(commerce)); break;
    case Services: pattern = QString::fromUtf8(m_rng.pick(services)); break;
    case Construction: pattern = QString::fromUtf8(m_rng.pick(construction)); break;
    default: pattern = QString::fromUtf8(m_rng.pick(fuel)); break;
    }
    // %1 is replaced by the place, and a company-type suffix is appended, for example "Construtora
    // %1" with "Miranda" and " Ltda" giving "Construtora Miranda Ltda", cut to 50 characters.
    return (pattern.arg(place) + QString::fromUtf8(m_rng.pick(suffixes))).left(50);
}

QString SampleBuilder::address() {
    // Produces "street, number", such as "Avenida Brasil, 1210", with the number drawn by
    // between(10, 3200).
    return QStringLiteral("%1, %2").arg(QString::fromUtf8(m_rng.pick(Streets))).arg(m_rng.between(10, 3200));
}

// Every CEP starts with "79" and has three digits after the dash padded with zeros, so draws of
// 560 and 7 give "79560-007".
QString SampleBuilder::cep() { return QStringLiteral("79%1-%2").arg(m_rng.between(100, 999)).arg(m_rng.between(0, 999), 3, 10, QLatin1Char('0')); }

// Qt numbers the days from Monday as 1 to Sunday as 7. A Saturday moves back to Friday, and a
// Sunday moves forward to Monday unless Monday falls in the next month; in that case it moves back
// two days to Friday. For example, a Sunday the 31st becomes Friday the 29th.
QDate SampleBuilder::workday(QDate d) const {
    if (d.dayOfWeek() == 6) return d.addDays(-1);
    if (d.dayOfWeek() == 7) {
        const QDate monday = d.addDays(1);
        return monday.month() == d.month() ? monday : d.addDays(-2);
    }
    return d;
}

QDate SampleBuilder::dayIn(int month, int lo, int hi) {
    // Both bounds are clamped to the length of the month, so asking for days 25 to 31 in a 28-day
    // February draws from 25 to 28, and a lo past the end of the month collapses to the last day.
    const int last = QDate(m_year, month, 1).daysInMonth();
    return workday(QDate(m_year, month, static_cast<int>(m_rng.between(std::min(lo, last), std::min(hi, last)))));
}

// Pads the number to the given width and appends the two-digit year, so 7 with width 4 in 2024
// gives "0007/24".
QString SampleBuilder::yearCode(int number, int width) const {
    return QStringLiteral("%1/%2").arg(number, width, 10, QLatin1Char('0')).arg(m_year % 100, 2, 10, QLatin1Char('0'));
}

QString SampleBuilder::contractCode(int number) const { return yearCode(number, 4); }

// Linear search over the four entities. It throws std::logic_error for an unknown empresa, and
// also for any empresa before client() has filled m_entities.
SampleBuilder::Entity& SampleBuilder::entity(int empresa) {
    for (Entity& e : m_entities)
        if (e.empresa == empresa) return e;
    throw std::logic_error("entidade desconhecida na amostra");
}

// ---------------------------------------------------------------------------
// Client and entities

void SampleBuilder::client() {
    step(QStringLiteral("Cadastrando o município e as entidades..."));
    // The Large option gives the municipal government twelve records of the kind this field
    // counts, against one in the default size.
    const int replicas = m_large ? 12 : 1;
    // The entities are numbered 1 to 4 in this order. shortNames, heads, addresses, payrolls and
    // groupNames are all indexed by empresa - 1, so each of those arrays must follow this
    // numbering.
    m_entities = {
        {1, "PREFEITURA MUNICIPAL DE SÃO JOSÉ DO SUL", "01", "02", SampleDocuments::cnpj(3541278), "02", "02", replicas,
         m_large ? 3 : 1},
        {2, "CÂMARA MUNICIPAL DE SÃO JOSÉ DO SUL", "02", "01", SampleDocuments::cnpj(1287354), "01", "01",
         m_large ? 4 : 1, m_large ? 9 : 1},
        {3, "FUNDO MUNICIPAL DE SAÚDE DE SÃO JOSÉ DO SUL", "03", "05", SampleDocuments::cnpj(11904523), "02", "06",
         m_large ? 6 : 1, m_large ? 6 : 1},
        {4, "FUNDO MUNICIPAL DE PREVIDÊNCIA SOCIAL - FUNPREV", "04", "06", SampleDocuments::cnpj(5316620), "02", "07", 1,
         m_large ? 36 : 1},
    };

    const char* shortNames[] = {"Prefeitura Municipal", "Câmara Municipal", "Fundo Municipal de Saúde", "FUNPREV"};
    for (Entity& e : m_entities) e.shortName = QString::fromUtf8(shortNames[e.empresa - 1]);
    const QString city = QStringLiteral("São José do Sul");
    const QString cityCep = QStringLiteral("79560000");
    struct Role {
        const char* suffix;
        const char* relat;
    };
    // Signatories: the head of each entity (who is also its manager), the
    // accountant, the treasurer, the expenditure authoriser, the finance
    // secretary.
    const char* heads[] = {"Prefeito Municipal", "Presidente da Câmara", "Secretário Municipal de Saúde",
                           "Diretor-Presidente do FUNPREV"};
    // The accountant is shared by entities 1 to 3, and FUNPREV (4) draws its own. The treasurer
    // belongs to the municipal government, and the other entities draw their own.
    const QString accountant = personName();
    const QString accountantCpf = SampleDocuments::cpf(m_rng.between(100000000, 999999999));
    const QString treasurer = personName();
    const QString treasurerCpf = SampleDocuments::cpf(m_rng.between(100000000, 999999999));
    QString mayor, mayorCpf, finance, financeCpf;
    for (Entity& e : m_entities) {
        // Each entity gets six signatories in a fixed order: head, accountant, treasurer,
        // authoriser, finance and manager. Later code reaches them by position, for example
        // signatories[1] for the accountant's CRC.
        Signatory head{"AUTORIDADE", QString::fromUtf8(heads[e.empresa - 1]), personName(),
                       SampleDocuments::cpf(m_rng.between(100000000, 999999999))};
        if (e.empresa == 1) {
            mayor = head.nome;
            mayorCpf = head.cpf;
        }
        Signatory cont{"CONTADOR", "Contador", e.empresa == 4 ? personName() : accountant,
                       e.empresa == 4 ? SampleDocuments::cpf(m_rng.between(100000000, 999999999)) : accountantCpf};
        cont.crc = QStringLiteral("MS-0%1/O-%2").arg(m_rng.between(10000, 99999)).arg(m_rng.between(1, 9));
        Signatory tes{"TESOUREIRO", "Tesoureiro", e.empresa == 1 ? treasurer : personName(),
                      e.empresa == 1 ? treasurerCpf : SampleDocuments::cpf(m_rng.between(100000000, 999999999))};
        // The expenditure authoriser and the manager reuse the head's name and CPF, so one person
        // appears under three roles.
        Signatory ord{"ORDENADOR", "Ordenador de Despesas", head.nome, head.cpf};
        Signatory fin{"FINANÇAS", e.empresa == 1 ? "Secretário de Administração e Finanças" : "Diretor Financeiro",
                      personName(), SampleDocuments::cpf(m_rng.between(100000000, 999999999))};
        if (e.empresa == 1) {
            finance = fin.nome;
            financeCpf = fin.cpf;
        }
        Signatory ges{"GESTOR", head.cargo, head.nome, head.cpf};
        e.signatories = {head, cont, tes, ord, fin, ges};
        for (Signatory& s : e.signatories) {
            s.rg = QStringLiteral("%1").arg(m_rng.between(100000, 2999999));
            s.endereco = address();
            s.bairro = QString::fromUtf8(m_rng.pick(Districts));
            s.fone = QStringLiteral("67%1").arg(m_rng.between(32000000, 39999999));
            s.email = ascii(s.nome.section(QLatin1Char(' '), 0, 0).toLower()) + QStringLiteral("@saojosedosul.ms.gov.br");
        }
    }

    // The single client row describes the municipal government, using entity 1's CNPJ and the
    // mayor and finance officer captured while entity 1 was processed in the loop above.
    insert(QStringLiteral("CADCLI"),
           {"CLNT1", "CGC", "ENDERE", "CID", "MEXER", "EMPRESA", "COD_MUNIC", "PREN", "PRE", "CPFPRE", "CONN", "CON",
            "CPFCON", "TESN", "TES", "DFIN", "DFI", "BLOQBANCO"},
           {"PREFEITURA MUNICIPAL DE SÃO JOSÉ DO SUL", m_entities[0].cnpj, "Praça da Matriz, 100 - Centro", city,
            QString::number(m_year), 1, SampleCatalogue::MunicipalityCode, mayor, "Prefeito Municipal", mayorCpf,
            accountant, QStringLiteral("Contador - CRC %1").arg(m_entities[0].signatories[1].crc), accountantCpf,
            treasurer, "Tesoureiro", finance, "Secretário de Administração e Finanças", "N"});

    // Terms of office of four years ending with the exercise, typed as text.
    const QString mandateStart = QStringLiteral("01/01/%1").arg(m_year - 3);
    // For the 2024 exercise the terms run from "01/01/2021" to "31/12/2024".
    const QString mandateEnd = QStringLiteral("31/12/%1").arg(m_year);
    const char* addresses[] = {"Praça da Matriz, 100", "Rua Dom Aquino, 455", "Avenida Brasil, 1210",
                               "Rua Marechal Rondon, 77"};
    for (Entity& e : m_entities) {
        // The columns and values grow in parallel and are bound by position. The 13 base columns
        // plus 14 for each of the six roles plus 14 trailing columns give 111, and any column
        // added here needs its value added at the same point.
        QStringList cols{"EMPRESA", "NOME", "CGC", "ENDERECO", "BAIRRO", "CEP", "FONE", "FAX", "MNOME", "COD_TCE",
                         "CODAUDESP", "TIPO_TCE", "COD_UNID"};
        Params vals{e.empresa, e.nome, e.cnpj, addresses[e.empresa - 1], "Centro", "79560-000",
                    QStringLiteral("(67) 3%1").arg(m_rng.between(2000000, 2999999)),
                    QStringLiteral("(67) 3%1").arg(m_rng.between(2000000, 2999999)), e.empresa == 1 ? "F" : "T",
                    e.codaudesp, e.codaudesp, e.tipoTce, e.orgao};
        const Role roles[] = {{"AUTORID", "AUTORIDADE"}, {"CONT", "CONTADOR"},   {"TESOU", "TESOUREIRO"},
                              {"ORDENA", "ORDENADOR"},   {"FINAN", "FINANÇAS"}, {"GESTOR", "GESTOR"}};
        // roles[i] must stay aligned with the order of e.signatories. The accountant, at index 1,
        // is the only role whose title column is not named CARGO_ plus its suffix.
        for (int i = 0; i < 6; ++i) {
            const Signatory& s = e.signatories[static_cast<size_t>(i)];
            const QString x = QString::fromLatin1(roles[i].suffix);
            cols << "NOME_" + x << "CPF_" + x << "RG_" + x << "RG_EMISSOR_" + x << "END_" + x << "BAIRRO_" + x
                 << "CIDADE_" + x << "UF_" + x << "CEP_" + x << "FONE_" + x << "EMAIL_" + x
                 << (i == 1 ? QStringLiteral("CARGO_CONTADOR") : "CARGO_" + x);
            vals.insert(vals.end(), {s.nome, s.cpf, s.rg, "SSP/MS", s.endereco, s.bairro, city, "MS", cityCep, s.fone,
                                     s.email, s.cargo});
            cols << "INIMANDATO_" + x << "FIMMANDATO_" + x;
            vals.insert(vals.end(), {mandateStart, mandateEnd});
        }
        cols << "CRC_CONT" << "UF_CRC_CONT" << "MATR_ORDENA" << "FILIACAO_AUTORID" << "INIMANDATO_AUTORIDADE"
             << "FIMMANDATO_AUTORIDADE" << "INIMANDATO_CONTADOR" << "FIMMANDATO_CONTADOR" << "INIMANDATO_TESOUREIRO"
             << "FIMMANDATO_TESOUREIRO" << "INIMANDATO_ORDENADOR" << "FIMMANDATO_ORDENADOR" << "INIMANDATO_FINANCAS"
             << "FIMMANDATO_FINANCAS";
        // The CRC comes from the accountant at index 1, and the trailing mandate columns repeat
        // the same start and end dates for five roles.
        vals.insert(vals.end(), {e.signatories[1].crc, "MS", QStringLiteral("%1").arg(m_rng.between(1000, 9999)),
                                 QStringLiteral("%1 e %2").arg(QString::fromUtf8(m_rng.pick(MaleNames)),
                                                               QString::fromUtf8(m_rng.pick(FemaleNames))),
                                 mandateStart, mandateEnd, mandateStart, mandateEnd, mandateStart, mandateEnd,
                                 mandateStart, mandateEnd, mandateStart, mandateEnd});
        insert(QStringLiteral("TABEMPRESA"), cols, vals);
    }

    // Group 1 holds entities 1 and 2, group 2 holds the funds 3 and 4, and group 3 relates all
    // four entities for consolidation.
    insert("TABEMPGRUPO", {"GRUPO", "DESCRICAO"}, {1, "ADMINISTRAÇÃO DIRETA"});
    insert("TABEMPGRUPO", {"GRUPO", "DESCRICAO"}, {2, "FUNDOS MUNICIPAIS"});
    insert("TABEMPGRUPO", {"GRUPO", "DESCRICAO"}, {3, "CONSOLIDADO"});
    for (const auto& [g, e] : std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 3}, {2, 4}, {3, 1}, {3, 2}, {3, 3}, {3, 4}})
        insert("TABEMPREL", {"GRUPO", "EMPRESA"}, {g, e});
    insert("VERSAO", {"VERSAO"}, {"8.0.1.0"});
}

// ---------------------------------------------------------------------------
// Budget structure and classifications

void SampleBuilder::structure() {
    step(QStringLiteral("Cadastrando a estrutura do orçamento..."));
    insert("TABPODER", {"PODER", "NOME"}, {"01", "PODER LEGISLATIVO"});
    insert("TABPODER", {"PODER", "NOME"}, {"02", "PODER EXECUTIVO"});
    const std::vector<std::tuple<QString, QString, QString>> organs{
        {"01", "01", "Câmara Municipal"},
        {"02", "01", "Gabinete do Prefeito"},
        {"02", "02", "Secretaria Municipal de Administração e Finanças"},
        {"02", "03", "Secretaria Municipal de Educação"},
        {"02", "04", "Secretaria Municipal de Obras e Serviços Urbanos"},
        {"02", "05", "Secretaria Municipal de Assistência Social"},
        {"02", "06", "Fundo Municipal de Saúde"},
        {"02", "07", "Fundo Municipal de Previdência Social"},
        {"02", "08", "Secretaria Municipal de Desenvolvimento Rural"},
        {"02", "09", "Encargos Gerais do Município"},
    };
    // CODAUDESP is the organ code as a number, so "06" is stored as 6.
    for (const auto& [poder, orgao, nome] : organs)
        insert("TABORGAO", {"PODER", "ORGAO", "NOME", "CODAUDESP"}, {poder, orgao, nome, orgao.toInt()});

    for (const auto& f : SampleCatalogue::functions()) insert("TABFUNCAO", {"FUNCAO", "NOME"}, {f.code, f.name});
    for (const auto& f : SampleCatalogue::subfunctions())
        insert("TABSUBFUNCAO", {"SUBFUNCAO", "NOME"}, {f.code, f.name});
    for (const auto& c : SampleCatalogue::categories())
        insert("TABCATEGORIA", {"CATEGORIA", "NOME"}, {c.code, c.name});
    for (const auto& c : SampleCatalogue::groups()) insert("TABGRUPO", {"GRUPO", "NOME"}, {c.code, c.name});
    for (const auto& c : SampleCatalogue::modalities())
        insert("TABMODALIDADE", {"MODALIDADE", "NOME"}, {c.code, c.name});
    for (const auto& c : SampleCatalogue::elements()) insert("TABELEMENTO", {"ELEMENTO", "NOME"}, {c.code, c.name});
    // The classification code is split at fixed offsets, so a code laid out as "3.3.90.30.01"
    // yields category 3, group 3, modality 90, element 30 and breakdown 01. A code in any other
    // layout would be split into wrong fields.
    for (const auto& c : SampleCatalogue::catecs())
        insert("TABCATEC", {"CATEC", "CATEGORIA", "GRUPO", "MODALIDADE", "ELEMENTO", "DESDOBRO", "NOME", "COD_TCE"},
               {c.catec, c.catec.mid(0, 1), c.catec.mid(2, 1), c.catec.mid(4, 2), c.catec.mid(7, 2), c.catec.mid(10, 2),
                c.name, SampleCatalogue::courtCatec(c.catec)});

    const std::vector<std::tuple<QString, QString, QString>> programs{
        {"0001", "Processo Legislativo", "Exercer as funções legislativa e fiscalizadora do Poder Legislativo."},
        {"0002", "Gestão Administrativa e Financeira",
         "Prover os meios administrativos, financeiros e de pessoal para o funcionamento da administração."},
        {"0003", "Educação de Qualidade para Todos",
         "Garantir o acesso e a permanência dos alunos na educação infantil e no ensino fundamental."},
        {"0004", "Saúde da Família", "Ampliar o acesso da população às ações e serviços de saúde."},
        {"0005", "Cidade Bem Cuidada", "Manter e ampliar a infraestrutura urbana e os serviços públicos."},
        {"0006", "Proteção Social", "Atender as famílias em situação de vulnerabilidade social."},
        {"0007", "Previdência do Servidor", "Assegurar os benefícios previdenciários dos servidores municipais."},
        {"0008", "Desenvolvimento Rural Sustentável", "Apoiar o pequeno produtor rural e a agricultura familiar."},
        {"0009", "Encargos Especiais", "Honrar os compromissos da dívida pública e os encargos do município."},
        {"0010", "Esporte e Lazer para Todos", "Promover a prática esportiva e o lazer comunitário."},
    };
    for (const auto& [code, name, goal] : programs)
        insert("TABPROGRAMA", {"PROGRAMA", "NOME", "OBJETIVO"}, {code, name, goal});

    // The units must be inserted before the actions, because each action's unit below refers to
    // one of these abbreviations.
    const std::vector<std::pair<QString, QString>> units{
        {"M2", "Metro Quadrado"}, {"UN", "Unidade"},       {"SESSAO", "Sessão"},     {"%", "Percentual"},
        {"ALUNO", "Aluno"},       {"SERV", "Servidor"},    {"REFEICAO", "Refeição"}, {"ATEND", "Atendimento"},
        {"FAM", "Família"},       {"BENEF", "Benefício"}, {"KM", "Quilômetro"}};
    for (const auto& [sigla, nome] : units) insert("CADUNIMEDIDA", {"SIGLA", "DESCRICAO"}, {sigla, nome});

    const std::vector<std::tuple<QString, QString, QString, QString>> actions{
        {"1001", "Pavimentação Asfáltica e Drenagem de Vias Urbanas", "Vias pavimentadas", "M2"},
        {"1002", "Construção de Unidade Básica de Saúde", "UBS construída", "UN"},
        {"1003", "Ampliação da Escola Municipal Rui Barbosa", "Salas de aula construídas", "UN"},
        {"1004", "Construção de Quadra Poliesportiva Coberta", "Quadra construída", "UN"},
        {"1005", "Implantação do Parque Linear do Córrego Bálsamo", "Parque implantado", "M2"},
        {"2001", "Manutenção das Atividades Legislativas", "Sessões realizadas", "SESSAO"},
        {"2002", "Manutenção do Gabinete do Prefeito", "Gabinete mantido", "%"},
        {"2003", "Manutenção da Secretaria de Administração e Finanças", "Secretaria mantida", "%"},
        {"2004", "Manutenção do Ensino Fundamental", "Alunos atendidos", "ALUNO"},
        {"2005", "Manutenção da Educação Infantil", "Crianças atendidas", "ALUNO"},
        {"2006", "Remuneração dos Profissionais do Magistério - FUNDEB 60%", "Professores remunerados", "SERV"},
        {"2007", "Alimentação Escolar", "Refeições servidas", "REFEICAO"},
        {"2008", "Manutenção da Atenção Básica em Saúde", "Atendimentos realizados", "ATEND"},
        {"2009", "Assistência Hospitalar e Ambulatorial", "Internações e consultas", "ATEND"},
        {"2010", "Manutenção dos Serviços Urbanos", "Área urbana atendida", "%"},
        {"2011", "Manutenção da Assistência Social", "Famílias atendidas", "FAM"},
        {"2012", "Concessão de Aposentadorias e Pensões", "Benefícios pagos", "BENEF"},
        {"2013", "Manutenção do FUNPREV", "Fundo mantido", "%"},
        {"2014", "Apoio ao Produtor Rural", "Produtores atendidos", "UN"},
        {"2015", "Amortização e Encargos da Dívida Pública", "Parcelas pagas", "UN"},
        {"2017", "Manutenção de Estradas Vicinais", "Estradas mantidas", "KM"},
        {"2018", "Contribuição ao PASEP", "Contribuições recolhidas", "UN"},
        {"2019", "Vigilância em Saúde", "Ações de vigilância", "UN"},
        {"2020", "Manutenção do Ensino Fundamental - FUNDEB 40%", "Alunos atendidos", "ALUNO"},
    };
    // Each project or activity is written twice: once with its indicator and unit, and once as a
    // single action "0001" whose name is cut to 100 characters.
    for (const auto& [code, name, indicator, unit] : actions) {
        insert("TABPROJATIV", {"PROJATIV", "NOME", "INDICADOR", "UNIDADE"}, {code, name, indicator, unit});
        insert("TABACAO", {"PROJATIV", "ACAO", "NOME"}, {code, "0001", name.left(100)});
    }

    // Resource links: one group per entity, one code per source of funds.
    const char* groupNames[] = {"Recursos da Prefeitura", "Recursos da Câmara", "Recursos do Fundo de Saúde",
                                "Recursos do FUNPREV"};
    // The group code is the empresa padded to three digits, such as "001". Every source of funds
    // is repeated under each entity's group, so one source code appears four times with different
    // groups.
    for (const Entity& e : m_entities) {
        const QString group = QStringLiteral("%1").arg(e.empresa, 3, 10, QLatin1Char('0'));
        insert("VINGRUPO", {"VINGRUPO", "VINGRUPONOME"}, {group, groupNames[e.empresa - 1]});
        for (const auto& s : SampleCatalogue::sources())
            insert("VINCODIGO", {"VINGRUPO", "VINCODIGO", "VINCODIGONOME", "EMPRESA"},
                   {group, QStringLiteral("%1").arg(s.code, 3, 10, QLatin1Char('0')), s.name.left(60), e.empresa});
    }

    // The budget law is dated 15 December of the year before the exercise and published on the
    // 16th.
    insert("PARAMORC", {"LEI", "DTLEI", "DTPUBLICACAO", "PERCE", "TAMORGAO"},
           {"1234", QDate(m_year - 1, 12, 15), QDate(m_year - 1, 12, 16), Decimal(2000, 2), 2});
    const std::vector<std::pair<int, QString>> banks{{1, "Banco do Brasil S.A."},
                                                     {104, "Caixa Econômica Federal"},
                                                     {237, "Banco Bradesco S.A."},
                                                     {748, "Banco Cooperativo Sicredi S.A."}};
    for (const auto& [code, name] : banks) insert("BANCOS", {"BANCO", "NOME"}, {code, name});
}

// ---------------------------------------------------------------------------
// Chart of accounts

void SampleBuilder::chart() {
    step(QStringLiteral("Cadastrando o plano de contas..."));
    // Each account yields one row in CONPLA and one per entity in CONPLA_ZUNA, so the four
    // entities give five rows per account. TIP is balco divided by 100000 with integer division,
    // so 211000000 gives 2110.
    for (const ChartAccount& a : sampleChart()) {
        insert("CONPLA", {"BALCO", "TITCO", "D_C"}, {QString::number(a.balco), a.title, QString(QLatin1Char(a.nature))});
        for (const Entity& e : m_entities)
            insert("CONPLA_ZUNA", {"BALCO", "EMPRESA", "TITCO", "D_C", "TIP"},
                   {QString::number(a.balco), e.empresa, a.title, QString(QLatin1Char(a.nature)),
                    QString::number(a.balco / 100000)});
    }
}

// ---------------------------------------------------------------------------
// Creditors

int SampleBuilder::addSupplier(const QString& nome, const QString& insmf, bool person, const QString& fantasia) {
    Supplier s;
    // Creditor codes are sequential from 1, and each is the number of suppliers already registered
    // plus one. Every supplier must therefore be added through this method, or the codes will
    // collide.
    s.codif = static_cast<int>(m_suppliers.size()) + 1;
    s.nome = nome.left(50);
    s.fantasia = (fantasia.isEmpty() ? nome : fantasia).left(60);
    s.codtip = person ? QStringLiteral("02") : QStringLiteral("01");
    s.insmf = insmf;
    // Companies get a state registration built from random digits; persons get none, so the
    // registration is stored as NULL.
    s.inest = person ? QString() : QStringLiteral("28.%1.%2-%3").arg(m_rng.between(100, 999)).arg(m_rng.between(100, 999)).arg(m_rng.between(0, 9));
    s.cep = cep();
    s.uf = QStringLiteral("MS");
    // Contact and site exist only for companies, and empty strings are written as NULL through a
    // default Value(). Every branch here consumes random draws, so the person flag also shifts all
    // later values.
    s.contato = person ? QString() : personName();
    s.site = person ? QString() : QStringLiteral("contato@empresa%1.com.br").arg(s.codif);
    m_suppliers.push_back(s);
    insert("DESFOR", {"CODIF", "NOME", "NOM_FANT", "CODTIP", "INSMF", "INEST", "CEP", "UF", "CONTATO", "SITE"},
           {s.codif, s.nome, s.fantasia, s.codtip, s.insmf, s.inest.isEmpty() ? Value() : Value(s.inest), s.cep, s.uf,
            s.contato.isEmpty() ? Value() : Value(s.contato), s.site.isEmpty() ? Value() : Value(s.site)});
    return s.codif;
}

void SampleBuilder::suppliers() {
    step(QStringLiteral("Cadastrando os credores..."));
    auto firmCnpj = [&] { return SampleDocuments::cnpj(m_rng.between(10000000, 99999999), static_cast<int>(m_rng.between(1, 3))); };
    auto personCpf = [&] { return SampleDocuments::cpf(m_rng.between(100000000, 999999999)); };

    // The named creditors are registered first, so INSS, RFB and the others get the lowest codes,
    // and m_named maps each key to its code for the later phases.
    m_named["INSS"] = addSupplier("Instituto Nacional do Seguro Social - INSS", SampleDocuments::cnpj(29979036), false);
    m_named["RFB"] = addSupplier("Secretaria da Receita Federal do Brasil", SampleDocuments::cnpj(394460, 58), false);
    m_named["BB"] = addSupplier("Banco do Brasil S.A.", SampleDocuments::cnpj(0, 1), false);
    m_named["CEF"] = addSupplier("Caixa Econômica Federal", SampleDocuments::cnpj(360305), false);
    m_named["ESTADO"] = addSupplier("Estado de Mato Grosso do Sul", SampleDocuments::cnpj(15412257), false);
    // entity(4) requires client() to have run, and this creditor shares the FUNPREV CNPJ.
    m_named["APOSENTADOS"] = addSupplier("Folha de Aposentados e Pensionistas - FUNPREV", entity(4).cnpj, false);
    const char* payrolls[] = {"Folha de Pagamento - Servidores da Prefeitura", "Folha de Pagamento - Servidores da Câmara",
                              "Folha de Pagamento - Servidores da Saúde", "Folha de Pagamento - Servidores do FUNPREV"};
    for (Entity& e : m_entities) {
        // Each entity becomes two creditors, itself and its payroll, and both carry the same CNPJ.
        e.selfSupplier = addSupplier(e.nome, e.cnpj, false);
        e.payrollSupplier = addSupplier(payrolls[e.empresa - 1], e.cnpj, false);
    }

    // The pool counts are multiplied by six in Large mode, so the 14 commerce firms become 84.
    // Nonprofits stay at four, and the whole phase registers 76 creditors by default and 356 in
    // Large mode.
    const int scale = m_large ? 6 : 1;
    const std::pair<int, int> pools[] = {{Commerce, 14}, {Services, 12}, {Construction, 5}, {Fuel, 3}};
    for (const auto& [sector, count] : pools)
        for (int i = 0; i < count * scale; ++i) m_supplierPool[sector].push_back(addSupplier(firmName(sector), firmCnpj(), false));
    const char* nonProfit[] = {"APAE - Associação de Pais e Amigos dos Excepcionais", "Sociedade Beneficente São José",
                               "Lar dos Idosos Vicentino", "Associação Comunitária do Bairro Alto"};
    for (const char* n : nonProfit) m_supplierPool[NonProfit].push_back(addSupplier(QString::fromUtf8(n), firmCnpj(), false));
    // The APAE key points at the first nonprofit, which is the association named first in the
    // nonProfit list.
    m_named["APAE"] = m_supplierPool[NonProfit].front();
    for (int i = 0; i < 10 * scale; ++i) m_supplierPool[Persons].push_back(addSupplier(personName(), personCpf(), true));
    for (int i = 0; i < 12 * scale; ++i) m_supplierPool[Employees].push_back(addSupplier(personName(), personCpf(), true));

    // Creditors with a number the federal registers reject: they receive
    // commitments only in the month kept for the inconsistencies.
    m_named["CNPJ_INVALIDO"] = addSupplier("Comercial Horizonte de Materiais Ltda", "12.345.678/0001-00", false);
    m_named["CPF_INVALIDO"] = addSupplier("Pedro Henrique Lima Falcão", "123.456.789-00", true);
}

// at() throws for a sector that has no pool entry, so this method must only be called after
// suppliers() has filled the pools.
int SampleBuilder::poolSupplier(int sector) { return m_rng.pick(m_supplierPool.at(sector)); }

}  // namespace prestador::sample
