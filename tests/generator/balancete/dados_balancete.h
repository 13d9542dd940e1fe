/*
 * Builds small budget databases for the balance writer tests. The constructor writes the
 * municipality, a budget law and entities 1 to 3, and each method inserts one row, sometimes two,
 * through the shared Database reference. The free helpers seq, acaoA, acaoB, naAcaoB and v build
 * the field texts the tests expect. Amounts are given as decimal text and parsed with d.
 */
#pragma once

#include "common/decimal.h"
#include "data/database.h"
#include "generator/field_format.h"

#include <QDate>
#include <QString>

namespace prestador::test {

// Small accounting data for the balance writers' tests: the exercise 2016, the
// entities 1 and 2 sharing the court organ code "01" and the entity 3 with
// "02", and one row at a time of fichas and movements.
struct DadosBalancete {
    // Only a reference is kept, so the Database must outlive this object.
    explicit DadosBalancete(Database& database) : db(database) {
        db.execute("INSERT INTO CADCLI (CLNT1, MEXER, COD_MUNIC) VALUES ('Município Modelo', '2016', 9999)");
        db.execute("INSERT INTO PARAMORC (LEI, DTLEI) VALUES ('1500', '2015-12-10')");
        entidade(1, "01");
        entidade(2, "01");
        entidade(3, "02");
    }

    // Lets tests write amounts as literals such as "1234.5".
    static Decimal d(const char* valor) { return Decimal::parse(QString::fromLatin1(valor)); }
    // Every date falls in 2016; the month comes before the day.
    static QDate dia(int mes, int dia) { return QDate(2016, mes, dia); }

    void entidade(int empresa, const QString& codAudesp) {
        db.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (?, ?, ?)",
                   {empresa, QStringLiteral("Entidade %1").arg(empresa), codAudesp});
    }

    // ---- revenue
    void receita(int ficha, int empresa, const QString& codMs, const char* previsto,
                 const QString& codRe = QString(), const QString& extra = QStringLiteral("N")) {
        // Without codRe the revenue code is derived from the ficha, e.g. ficha 7 gives "R7".
        const QString codigo = codRe.isEmpty() ? QStringLiteral("R%1").arg(ficha) : codRe;
        // RECTAB gets the code once, so several fichas can share one revenue code.
        if (db.query("SELECT 1 FROM RECTAB WHERE CODRE = ?", {codigo}).empty())
            db.execute("INSERT INTO RECTAB (CODRE, NOMRE) VALUES (?, 'Receita')", {codigo});
        db.execute("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, COD_MS, TOTOR, EXTRA) VALUES (?, ?, ?, ?, ?, ?)",
                   {ficha, empresa, codigo, codMs, d(previsto), extra});
    }
    void arrecadacao(int ficha, const QDate& data, const char* valor) {
        db.execute("INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (?, ?, ?)", {ficha, data, d(valor)});
    }
    void alteraPrevisao(int ficha, const QDate& data, const char* valor) {
        db.execute("INSERT INTO RECALP (FICHA, DTLAN, VALOR) VALUES (?, ?, ?)", {ficha, data, d(valor)});
    }

    // ---- expenditure budget
    void unidade(const QString& poder, const QString& orgao, const QString& nome, const Value& codAudesp) {
        // codAudesp is a Value so a test can store a number or NULL.
        db.execute("INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP) VALUES (?, ?, ?, ?)",
                   {poder, orgao, nome, codAudesp});
    }
    void acao(const QString& projativ, const QString& nome) {
        db.execute("INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES (?, ?)", {projativ, nome});
    }

    // The defaults describe action A; a test overrides only the members it needs.
    struct Ficha {
        int ficha = 0;
        int empresa = 1;
        QString poder = QStringLiteral("02");
        QString orgao = QStringLiteral("01");
        QString programa = QStringLiteral("0001");
        QString funcao = QStringLiteral("04");
        QString subfuncao = QStringLiteral("122");
        QString projativ = QStringLiteral("2001");
        // Split by position into 1, 1, 2 and 2 characters: "339039" gives 3, 3, 90, 39.
        QString elemento = QStringLiteral("339039");  // categoria, grupo, modalidade, elemento
        Value fonte = 0;
        const char* dotacao = "0";
        // Empty means CREDITO is stored as NULL.
        QString credito;
        QString desdobro = QStringLiteral("00");
    };
    // EXTRA is always 'N', so every ficha made here is a budget ficha.
    void despesa(const Ficha& f) {
        db.execute("INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, PROGRAMA, FUNCAO, SUBFUNCAO, PROJATIV, "
                   "CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, FONGRUPO, DOTAC, EXTRA, CREDITO) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'N', ?)",
                   {f.ficha, f.empresa, f.poder, f.orgao, f.programa, f.funcao, f.subfuncao, f.projativ,
                    f.elemento.mid(0, 1), f.elemento.mid(1, 1), f.elemento.mid(2, 2), f.elemento.mid(4, 2),
                    f.desdobro, f.fonte, d(f.dotacao), f.credito.isEmpty() ? Value() : Value(f.credito)});
    }
    // An empty decreto is stored as NULL; ie is written as given.
    void alteracao(int nlanc, int ficha, const QDate& data, const char* valor, const QString& decreto, int ie) {
        db.execute("INSERT INTO DESALD (NLANC, FICHA, DTLAN, VALOR, DECRETO, IE) VALUES (?, ?, ?, ?, ?, ?)",
                   {nlanc, ficha, data, d(valor), decreto.isEmpty() ? Value() : Value(decreto), ie});
    }
    void decreto(const QString& decreto, const QDate& data, const Value& lei, const Value& dataLei) {
        db.execute("INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI, DTLEI) VALUES (?, ?, ?, ?)",
                   {decreto, data, lei, dataLei});
    }
    // A commitment (pkempa = pkemp), a reinforcement or an annulment (negative).
    void empenho(int pkemp, int pkempa, int ficha, const QDate& data, const char* valor) {
        // NEMPG takes pkemp, and every row is written with REFORCO 'N' and SUBEM 0.
        db.execute("INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, NEMPG, DATAE, VADEM, REFORCO, SUBEM) "
                   "VALUES (?, ?, ?, ?, ?, ?, 'N', 0)",
                   {pkemp, pkempa, ficha, pkemp, data, d(valor)});
    }

    Database& db;
};

// The sequence field of a record.
inline QString seq(int n) { return Ret(FieldKind::N, QString::number(n), 6); }

// The action keys of DadosBalancete::Ficha as written: the default action A
// (program 0001, unit 02/01 of court code 1, 04.122, activity 2001) and the
// action B the tests move fichas to (program 0002, unit 02/02 of court code 2,
// 12.365, project 1001), both of organ code 01.
inline QString acaoA() { return QStringLiteral("0001") + "01" + "01" + "04" + "122" + "2" + "001"; }
// The action code splits into its first digit and the other three, e.g. 1001 gives "1" + "001".
inline QString acaoB() { return QStringLiteral("0002") + "01" + "02" + "12" + "365" + "1" + "001"; }
// Works on a copy; ficha, entity, element, source and amounts stay as given.
inline DadosBalancete::Ficha naAcaoB(DadosBalancete::Ficha x) {
    x.programa = "0002";
    x.orgao = "02";
    x.funcao = "12";
    x.subfuncao = "365";
    x.projativ = "1001";
    return x;
}

// Kind V of an amount written as text ("1234.5").
inline QString v(const char* valor, int largura = 13) { return RetValor(Decimal::parse(QString::fromLatin1(valor)), largura); }

}  // namespace prestador::test
