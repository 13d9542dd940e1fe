#pragma once

#include <QString>
#include <vector>

namespace prestador::sample {

// The classifications shared by the sample database and the court's reference
// tables written beside it, so that every code the database uses is found in
// the court's files: revenue codes, functions, sub-functions, sources of
// funds, the economic classification and the municipalities with their organs.
struct SampleCatalogue {
    struct CodeName {
        QString code;
        QString name;
    };
    // A revenue code of the suite (RECTAB, written 1112.02.00.00). `analytic`
    // marks the codes that a ficha may carry.
    struct RevenueCode {
        QString codre;
        QString name;
        bool analytic;
    };
    struct Source {
        int code;
        QString name;
        bool indirect;  // listed in the table of indirect administration and funds
    };
    // Full economic classification, written 3.3.90.39.00.
    struct Catec {
        QString catec;
        QString name;
    };
    struct Organ {
        QString code;  // court organ code, two digits
        QString name;
        QString type;  // court organ type, two digits
    };
    struct Municipality {
        int code;
        QString name;
        std::vector<Organ> organs;
    };

    static const std::vector<RevenueCode>& revenueCodes();
    // Court revenue rubrics that no ficha of the sample uses (the court's table
    // is larger than what one municipality needs).
    static const std::vector<RevenueCode>& otherCourtRevenues();
    // The court's code of a suite revenue code, dotted: 1112.02.00.00 gives
    // 1112.02.00; the deduction 9172.10.10.20 (for the FUNDEB, from
    // 1721.01.02) gives 95.1721.01.02.
    static QString courtRevenueCode(const QString& codre);
    // The court rubric as a ficha stores it: the court code without points,
    // 11120200; a deduction's without its second character, 917210102.
    static QString courtRubric(const QString& codre);

    static const std::vector<CodeName>& functions();
    static const std::vector<CodeName>& subfunctions();
    static const std::vector<Source>& sources();
    static const std::vector<CodeName>& categories();
    static const std::vector<CodeName>& groups();
    static const std::vector<CodeName>& modalities();
    static const std::vector<CodeName>& elements();
    static const std::vector<Catec>& catecs();
    // The court's economic code of a classification: its digits, 3.3.90.39.00
    // giving 33903900.
    static QString courtCatec(const QString& catec);
    static const std::vector<CodeName>& organTypes();
    static const std::vector<Municipality>& municipalities();
    static QString organTypeName(const QString& type);

    // The sample municipality.
    static constexpr int MunicipalityCode = 137;
};

}  // namespace prestador::sample
