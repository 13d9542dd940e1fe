#pragma once

#include "sample_ledger.h"
#include "sample_municipality.h"
#include "sample_random.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

namespace prestador {
class Database;
}

namespace prestador::sample {

// Builds the sample municipality into an empty accounting database: first the
// registers and the budget, then a plan of the year's expenditure and revenue
// events (commitments, liquidations, payments, retentions, collections,
// transfers), then the rows of every table from that plan, the journal and
// the treasury last. See sample_municipality.cpp for what the sample holds.
class SampleBuilder {
public:
    SampleBuilder(Database& db, const Options& options, Interaction* progress);
    void run();

    // What kind of expenditure a ficha carries; decides creditors, rhythm,
    // instalments, retentions and invoices.
    enum class Kind {
        Payroll,
        Temporary,
        Retirement,
        PatronalInss,
        PatronalRpps,
        Material,
        Gift,
        ServicePj,
        ServicePf,
        Consulting,
        Travel,
        Works,
        Equipment,
        DebtInterest,
        DebtPrincipal,
        Tax,
        Subsidy,
    };

    // Pools of creditors.
    enum Sector { Commerce, Services, Construction, Fuel, NonProfit, Persons, Employees };

private:
    struct Signatory {
        QString relat;  // role in the accountability reports
        QString cargo;
        QString nome;
        QString cpf;
        QString rg{}, endereco{}, bairro{}, fone{}, email{}, crc{};
    };
    struct Entity {
        int empresa;
        QString nome;
        QString codaudesp;
        QString tipoTce;
        QString cnpj;
        QString poder;
        QString orgao;     // the organ of its own administration
        int replicas;      // units per organ (a big municipality has many)
        int amountFactor;  // multiplies the base amounts of its budget
        QString shortName{};
        int selfSupplier = 0;     // the entity as a creditor
        int payrollSupplier = 0;  // its payroll as a creditor
        QString mainAccount{};
        QString cashAccount{};
        std::map<int, QString> accountBySource{};
        std::vector<Signatory> signatories{};
    };
    struct Account {
        QString conta;
        int empresa;
        int balco;
        int banco;
        QString agencia;
        QString contac;
        QString recur;
        Cents opening;
        QString vingrupo;
        QString vincodigo;
    };
    struct Ficha {
        int ficha;
        int empresa;
        QString poder, orgao, unidade, codlo, programa, funcao, subfuncao, projativ, catec;
        int fonte;
        Cents dotac;
        QString credito, tipo, tipoorc;
        Kind kind;
        QString account;
        int work = 0;
        bool scripted = false;  // its commitments are all written by hand
        QString vingrupo, vincodigo;
        std::vector<std::pair<QDate, Cents>> amendments;
        Cents committed = 0;  // while planning
        QString categoria() const { return catec.mid(0, 1); }
        QString grupo() const { return catec.mid(2, 1); }
        QString modalidade() const { return catec.mid(4, 2); }
        QString elemento() const { return catec.mid(7, 2); }
        QString cfpro() const {
            return funcao + QLatin1Char('.') + subfuncao + QLatin1Char('.') + programa + QLatin1Char('.') + projativ +
                   QStringLiteral(".0001");
        }
    };
    // An extra-budgetary account with its receipt and payment fichas.
    struct Extra {
        int extra;
        int empresa;
        int balco;
        QString descricao;
        int tipo;     // 0: no court type
        int subtipo;  // -1: no court sub-type
        int recdis = 0;
        int desdis = 0;
        int creditor = 0;
        int recipient = 0;         // entity that receives what is paid over
        int recipientRevenue = 0;  // its revenue ficha
        QString account;           // the account that pays it over
    };
    struct Revenue {
        int ficha;
        int empresa;
        QString codre;
        Cents totor;
        int extra = 0;  // EXTRA of an extra-budgetary receipt ficha
        int balco = 0;
        QString account;
        QString vingrupo, vincodigo;
        int pattern = 0;            // how it is collected through the year
        int deductionOf = 0;        // FUNDEB deduction: the ficha it is taken from
        bool onlyByEvents = false;  // collected only through retentions and transfers
    };
    struct Supplier {
        int codif;
        QString nome, fantasia, codtip, insmf, inest, cep, uf, contato, site;
    };
    struct Retention {
        int revenueFicha;
        int extra;  // 0: withheld as budget revenue (ISS, IRRF of the prefeitura)
        Cents value;
    };
    struct Payment {
        QDate date;
        QString conta;
        std::vector<Retention> retentions;
        QString history;
        bool withoutApportionment = false;  // a paid order with no apportionment
        Cents apportionmentGap = 0;         // apportioned less than paid
        int apportionedInstalment = 0;      // apportioned to another instalment
        QDate annulled;                     // payment returned by the bank
        int ordpg = 0;
        int ordpgseq = 0;
        Cents withheld() const {
            Cents s = 0;
            for (const auto& r : retentions) s += r.value;
            return s;
        }
    };
    struct Instalment {
        QDate date;
        Cents value = 0;
        QString invoice;
        QString serie;
        QString aidf;
        std::optional<Payment> payment;
        QDate annulDate;  // the liquidation annulled
    };
    struct Commitment {
        int empresa;
        int ficha;
        int fichaIndex = -1;  // budget ficha
        int extraIndex = -1;  // extra-budgetary payment
        bool resto = false;
        int codif = 0;
        QDate date;
        Cents value = 0;
        QString tpem = QStringLiteral("OR");
        QString produ;
        QString contrato;
        int codobra = 0;
        int convenio = 0;
        std::vector<Instalment> instalments;
        std::vector<std::pair<QDate, Cents>> annulments;
        std::vector<std::pair<QDate, Cents>> reinforcements;
        bool nonProcessed = false;  // resto liquidated this year
        int anoResto = 0;
        QString cfproAnt, codloAnt, catecAnt;
        QDate inserted;
        QString catec;
        QString vingrupo, vincodigo;
        QString tipoorc;
        bool advance = false;  // petty-cash advance
        QString traveller;     // travel allowance
        int pkemp = 0;
        int nempg = 0;
    };
    struct Work {
        int numero;
        int empresa;
        QString codlo, situacao, descricao, unidade, lat, lng, localizacao, bairro;
        Cents quant;
        int prazo;
        int ano;
    };
    struct Contract {
        QString codigo;
        int empresa;
        int codif;
        QDate assinatura, inicio, fim, publicacao;
        QString objeto, flegal, modali, tipoco, tipocoobra;
        Cents valor;
        int numobra = 0;
        int numlic = 0;
        Cents amendment = 0;
        QDate rescisao{};
    };

    // Phases, in this order.
    void client();
    void structure();
    void chart();
    void suppliers();
    void accounts();
    void budget();
    void revenueFichas();
    void extras();
    void amendments();
    void ppa();
    void worksAndContracts();
    void plan();
    void writeCommitments();
    void collections();
    void registries();
    void annexes();
    void sweep();
    void closingPositions();
    void finish();

    // Planning.
    void planScripted();
    void planMonthly(int fichaIndex);
    void planPurchases(int fichaIndex);
    void planFaults();
    void planRestos();
    void planTransfers();
    void planPayOvers();
    size_t commit(int fichaIndex, const QDate& date, Cents value, int codif, const QString& produ);
    // A commitment under a contract, to the contract's creditor.
    size_t contracted(int fichaIndex, const QString& codigo, const QDate& date, Cents value, const QString& produ);
    Instalment liquidation(const Ficha& f, const QDate& date, Cents value);
    // A liquidation of a commitment, paid on `paid` when that is a date.
    Instalment& settle(size_t commitmentIndex, const QDate& liquidated, Cents value, const QDate& paid);
    void pay(size_t commitmentIndex, Instalment& in, QDate date);
    std::vector<Retention> retentionsFor(const Ficha& f, Cents gross);
    Cents roomAt(const Ficha& f, const QDate& date) const;
    int creditorFor(Kind kind, int empresa);
    QString produFor(Kind kind, const Ficha& f, const QDate& date);
    void collect(const Revenue& r, const QDate& date, Cents value, const QString& history, int transfer = 0,
                 int convenio = 0);

    // Look-ups.
    Entity& entity(int empresa);
    int fichaIndexOf(int empresa, const QString& projativ, const QString& catec, int fonte = -1) const;
    Ficha& fichaOf(int empresa, const QString& projativ, const QString& catec, int fonte = -1);
    Revenue& revenueOf(int empresa, const QString& codre);
    int extraIndexOf(int empresa, int balco) const;
    const Extra& extraOf(int empresa, int balco) const;
    Contract& contractOf(const QString& codigo);
    int balcoOf(const QString& conta) const;
    int addSupplier(const QString& nome, const QString& insmf, bool person, const QString& fantasia = QString());
    int poolSupplier(int sector);

    // Numbers of the exercise: 0001/16, 000001/16.
    QString yearCode(int number, int width) const;
    QString contractCode(int number) const;

    // Dates and names.
    QDate workday(QDate d) const;
    QDate dayIn(int month, int lo, int hi);
    QDate after(const QDate& d, int lo, int hi);
    QString personName();
    QString firmName(int sector);
    QString address();
    QString cep();

    // Writing.
    void insert(const QString& table, const QStringList& columns, const Params& values);
    void tick();
    void step(const QString& text);

    Database& m_db;
    Interaction* m_progress;
    SampleRandom m_rng;
    SampleLedger m_ledger;
    int m_year;
    bool m_large;
    qint64 m_rows = 0;
    int m_step = 0;

    std::vector<Entity> m_entities;
    std::vector<Account> m_accounts;
    std::vector<Ficha> m_fichas;
    std::vector<Extra> m_extras;
    std::vector<Revenue> m_revenues;
    std::vector<Supplier> m_suppliers;
    std::vector<Commitment> m_commitments;
    std::vector<Work> m_works;
    std::vector<Contract> m_contracts;
    std::map<int, std::vector<int>> m_supplierPool;
    std::map<QString, int> m_named;  // creditors the sample refers to by name
    size_t m_pavement = 0;           // the paving works commitment
    int m_nextFicha = 1;
    int m_nextRecdis = 1;
    int m_nextInvoice = 1001;
    int m_nextTransfer = 1;
    int m_nextTravel = 0;
};

}  // namespace prestador::sample
