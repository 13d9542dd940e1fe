#pragma once

#include "generator/court_layouts.h"
#include "support/generation_fixture.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <utility>

// The tests write commitments with designated initializers that leave the
// other members to their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace prestador::test {

// A small expenditure database for the commitment and liquidation files: the
// exercise 2016, entity 1 (court organ 01) and entity 2 (organ 02), the budget
// unit 02.01 (court unit 05), creditors, a public work and a few fichas.
// Commitments, annulments, reinforcements and liquidations are added by each
// test. Generation is for March 2016, entity 1.
struct DespesaFixture {
    explicit DespesaFixture(const QString& name) : tdb(name), gen(tdb.db()) {
        Database& d = db();
        d.execute("INSERT INTO CADCLI (CLNT1, MEXER, COD_MUNIC) VALUES ('MUNICIPIO DE TESTE', '2016', 9999)");
        d.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO_TCE) VALUES (1, 'PREFEITURA', '01', '02')");
        d.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO_TCE) VALUES (2, 'CAMARA', '02', '01')");
        d.execute("INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP) VALUES ('02', '01', 'GABINETE', 5)");
        d.execute("INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP) VALUES ('01', '01', 'CAMARA', 1)");
        d.execute("INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (1, 'CONSTRUTORA ALFA LTDA', '01', "
                  "'12.345.678/0001-90')");
        d.execute("INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (2, 'JOSÉ DA SILVA', '02', "
                  "'123.456.789-01')");
        d.execute("INSERT INTO CADOBRA (NUMERO, SEQUENCIAL, ANO, EMPRESA, DESCRICAO) VALUES (3, 3, 2016, 1, "
                  "'PAVIMENTACAO')");
        // Services, source 1; the same classification on source 2; works,
        // source 1; a ficha of the other entity; a restos a pagar ficha.
        ficha(10, 1, "0001", "04", "122", "2001", "3.3.90.39", "00", 1);
        ficha(11, 1, "0001", "04", "122", "2001", "3.3.90.39", "00", 2);
        ficha(20, 1, "0005", "15", "451", "1003", "4.4.90.51", "00", 1);
        ficha(30, 2, "0001", "01", "031", "2001", "3.3.90.39", "00", 1, "01");
        d.execute("INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, EXTRA, BALCO, FONGRUPO) "
                  "VALUES (90, 1, '02', '01', 'S', '321101', 1)");
    }

    Database& db() { return tdb.db(); }

    // A budget ficha of unit PODER.01 ("3.3.90.39" gives the element's parts).
    void ficha(int numero, int empresa, const QString& programa, const QString& funcao, const QString& subfuncao,
               const QString& projativ, const QString& catec, const QString& desdobro, int fonte,
               const QString& poder = QStringLiteral("02")) {
        const QStringList p = catec.split('.');
        db().execute("INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, PROGRAMA, FUNCAO, SUBFUNCAO, PROJATIV, "
                     "CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, FONGRUPO, EXTRA, BALCO) "
                     "VALUES (?, ?, ?, '01', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'N', '211101')",
                     {numero, empresa, poder, programa, funcao, subfuncao, projativ, p[0], p[1], p[2], p[3],
                      desdobro, fonte});
    }

    // A row of DESPES: a commitment (positive, PKEMPA its own key), a
    // reinforcement (reforco 'S') or an annulment (negative) of `pkempa`.
    struct Lancamento {
        int pkemp = 0;
        int pkempa = 0;  // 0: the row itself
        int ficha = 10;
        int nempg = 0;   // 0: the number of the commitment it belongs to
        QDate data;
        QString valor;
        QString reforco = QStringLiteral("N");
        QString produ = QStringLiteral("AQUISICAO DE MATERIAL");
        int codif = 1;
        std::optional<int> obra;
        QString tpem = QStringLiteral("OR");
        QString cfproAnt, codloAnt, catecAnt;
    };
    void despesa(const Lancamento& l) {
        const int pkempa = l.pkempa ? l.pkempa : l.pkemp;
        const int nempg = l.nempg ? l.nempg : pkempa;
        auto orNull = [](const QString& s) { return s.isEmpty() ? Value() : Value(s); };
        db().execute("INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, NEMPG, TPEM, DATAE, VADEM, REFORCO, PRODU, CODIF, "
                     "CODOBRA, CFPRO_ANT, CODLO_ANT, CATEC_ANT, SUBEM) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)",
                     {l.pkemp, pkempa, l.ficha, nempg, l.tpem, l.data, Decimal::parse(l.valor), l.reforco, l.produ,
                      l.codif, l.obra ? Value(*l.obra) : Value(), orNull(l.cfproAnt), orNull(l.codloAnt),
                      orNull(l.catecAnt)});
    }

    // A commitment of restos a pagar (ficha 90 of entity 1 unless told), classified
    // by the codes of its exercise: program 0002, unit 02.01, 10.301, activity
    // 2005, element 3.3.90.30.
    void resto(int pkemp, int nempg, const QDate& data, const QString& valor, int ficha = 90, int codif = 1) {
        despesa({.pkemp = pkemp,
                 .ficha = ficha,
                 .nempg = nempg,
                 .data = data,
                 .valor = valor,
                 .codif = codif,
                 .cfproAnt = "10.301.0002.2005.0001",
                 .codloAnt = "020100",
                 .catecAnt = "3.3.90.30.00"});
    }

    // A liquidation (positive) or an annulment of liquidation `numsuba`
    // (negative) of commitment `pkemp`.
    void liquidacao(int pkemp, int numsub, const QDate& data, const QString& valor, std::optional<int> numsuba = {}) {
        db().execute("INSERT INTO DESSUB (PKEMP, NUMSUB, NUMSUBA, DTLIQ, VADEM) VALUES (?, ?, ?, ?, ?)",
                     {pkemp, numsub, numsuba ? Value(*numsuba) : Value(), data, Decimal::parse(valor)});
    }

    // The lines of a file the writers produced (without their CR LF).
    QStringList lines(const QString& fileName) const {
        const QString text = QString::fromLatin1(gen.bytes(FileSet::Balancete, fileName));
        return text.isEmpty() ? QStringList() : text.split(QStringLiteral("\r\n"));
    }

    // The lines of a file, once it matches its golden file in
    // tests/fixtures/<goldenFolder> byte for byte and its framing holds: every
    // record as long as its layout, numbered 1, 2, 3 ... whatever its type, and
    // the trailer last, with the next number and no line break after it.
    QStringList conferido(const QString& fileName, const QString& goldenFolder) const {
        const QByteArray bytes = gen.bytes(FileSet::Balancete, fileName);
        EXPECT_TRUE(matchesGolden(bytes, goldenFolder + QLatin1Char('/') + fileName));
        const QStringList all = lines(fileName);
        if (all.isEmpty()) return all;
        const FileLayout& layout = CourtLayouts::get(FileSet::Balancete, fileName.left(3));
        for (int i = 0; i + 1 < all.size(); ++i) {
            EXPECT_EQ(all[i].size(), layout.record(all[i].left(2)).width()) << all[i].toStdString();
            EXPECT_EQ(all[i].right(6).toInt(), i + 1) << all[i].toStdString();
        }
        EXPECT_EQ(all.last(), QStringLiteral("99") + QString(layout.trailerBlanks, QLatin1Char(' ')) +
                                  QStringLiteral("%1").arg(all.size(), 6, 10, QLatin1Char('0')));
        return all;
    }

    TempDatabase tdb;
    GenerationFixture gen;
};

// The text of a field of a record line, by the field's name in the file's
// layout (the record type is the line's first two characters).
inline QString campo(const QString& file, const QString& line, const QString& name) {
    const RecordLayout& r = CourtLayouts::get(FileSet::Balancete, file).record(line.left(2));
    int pos = 2;
    for (const FieldSpec& f : r.fields) {
        if (f.name.compare(name, Qt::CaseInsensitive) == 0) return line.mid(pos, f.width);
        pos += f.width;
    }
    if (name.compare(QLatin1String("SEQ"), Qt::CaseInsensitive) == 0) return line.mid(pos, 6);
    ADD_FAILURE() << "no field " << name.toStdString() << " in record " << line.left(2).toStdString();
    return QString();
}

// Expects each named field of a record line to hold the given text.
inline void expectCampos(const QString& file, const QString& line,
                         std::initializer_list<std::pair<const char*, QString>> esperados) {
    for (const auto& [nome, texto] : esperados)
        EXPECT_EQ(campo(file, line, QString::fromLatin1(nome)), texto) << nome << " in " << line.toStdString();
}

// The record types of a file's lines, in order ("10", "11", ..., "99").
inline QStringList tipos(const QStringList& lines) {
    QStringList out;
    for (const QString& l : lines) out << l.left(2);
    return out;
}

}  // namespace prestador::test
