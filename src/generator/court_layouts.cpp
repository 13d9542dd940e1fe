#include "generator/court_layouts.h"

#include <stdexcept>

namespace prestador {

namespace {

using Fields = std::vector<FieldSpec>;

FieldSpec s(const QString& name, int width) { return field(name, FieldKind::S, width); }
FieldSpec n(const QString& name, int width) { return field(name, FieldKind::N, width); }
FieldSpec v(const QString& name, int width) { return field(name, FieldKind::V, width); }
FieldSpec data(const QString& name) { return field(name, FieldKind::DSBarra, 8); }
FieldSpec doc(const QString& name, int width) { return field(name, FieldKind::CPFSemPontos, width); }
FieldSpec texto(const QString& name, int width) { return field(name, FieldKind::Texto, width); }

Fields operator+(Fields a, const Fields& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

FileLayout file(FileSet set, const QString& code, FileNaming naming, int trailerBlanks,
                std::vector<RecordLayout> records) {
    FileLayout f;
    f.set = set;
    f.code = code;
    f.naming = naming;
    f.trailer = TrailerKind::Blanks;
    f.trailerBlanks = trailerBlanks;
    f.records = std::move(records);
    return f;
}

// A file of one record without line break and without trailer.
FileLayout single(FileSet set, const QString& code, RecordLayout record) {
    FileLayout f;
    f.set = set;
    f.code = code;
    f.naming = FileNaming::Plain;
    f.trailer = TrailerKind::None;
    f.records = {std::move(record)};
    return f;
}

// ---- Blocks shared by several records -------------------------------------

// The budget action: program, organ, unit, function, sub-function, nature and
// number of the project or activity.
Fields acao() {
    return {n("CODPROGRAMA", 4), n("CODORGAO", 2), n("CODUNIDADE", 2), n("CODFUNCAO", 2),
            n("CODSUBFUNCAO", 3), n("NATUREZAACAO", 1), n("NROPROJATIV", 3)};
}

// The action, the element and sub-element of expenditure and the commitment
// number: the head of the commitment, contract and invoice records.
Fields empenho() {
    return acao() + Fields{n("ELEMENTODESPESA", 6), n("SUBELEMENTO", 2), n("NROEMPENHO", 6)};
}

// The classification of the payment-order records: the action, the element and
// sub-element, 21 zeros, the commitment and the payment order.
Fields ordemPagamento() {
    return acao() + Fields{n("ELEMENTODESPESA", 6), n("SUBELEMENTO", 2), zeros(21), n("NROEMPENHO", 6),
                           n("NROOP", 6)};
}

// ---- PPA/LOA ---------------------------------------------------------------

FileLayout ppaIde() {
    return single(FileSet::PpaLoa, QStringLiteral("IDE"),
                  {"40",
                   {n("CODMUNICIPIO", 4), n("ANOREFERENCIALOA", 4), n("ANOINICIALPPA", 4),
                    n("ANOFINALPPA", 4), data("DATAGERACAO")}});
}

FileLayout ppaOrgao() {
    return file(FileSet::PpaLoa, QStringLiteral("ORGAO"), FileNaming::Plain, 15,
                {{"10", {n("CODORGAO", 2), doc("CPFGESTOR", 11), n("TIPOORGAO", 2)}}});
}

FileLayout ppaLpp() {
    return file(FileSet::PpaLoa, QStringLiteral("LPP"), FileNaming::WithYear, 44,
                {{"10",
                  {n("NROLEIPPA", 6), data("DATALEIPPA"), data("DATAPUBLEIPPA"), n("NROLEIALTERACAO", 6),
                   data("DATALEIALTERACAO"), data("DATAPUBLEIALTERACAO")}}});
}

FileLayout ppaLoc() {
    return file(FileSet::PpaLoa, QStringLiteral("LOC"), FileNaming::WithYear, 62,
                {{"10",
                  {n("NLEI", 6), n("DATALEI", 8), n("DATAPUBLEI", 8), n("NLOA", 6), n("DATALOA", 8),
                   n("DATAPUBLOA", 8), v("PERC", 6), constant("PERC2", FieldKind::V, 6, QStringLiteral("0")),
                   constant("PERC3", FieldKind::V, 6, QStringLiteral("0"))}}});
}

FileLayout ppaUoc() {
    return file(FileSet::PpaLoa, QStringLiteral("UOC"), FileNaming::WithYear, 54,
                {{"10", {n("CODORGAO", 2), n("CODUNID", 2), s("DESCUNID", 50)}}});
}

FileLayout ppaPro() {
    return file(FileSet::PpaLoa, QStringLiteral("PRO"), FileNaming::WithYear, 342,
                {{"10",
                  {n("CODPROGRAMA", 4), s("NOMEPROGRAMA", 50), s("OBJETIVO", 230), v("TOTRECURSOS1ANO", 12),
                   v("TOTRECURSOS2ANO", 12), v("TOTRECURSOS3ANO", 12), v("TOTRECURSOS4ANO", 12), filler(10)}}});
}

FileLayout ppaAmp() {
    return file(FileSet::PpaLoa, QStringLiteral("AMP"), FileNaming::WithYear, 327,
                {{"10", acao() + Fields{n("ESFERAORCAMENTARIA", 1), s("DESCACAODETALHADA", 200),
                                        s("DESCACAOREDUZIDA", 30), s("UNIDADEMEDIDA", 15), n("METAS1ANO", 4),
                                        n("METAS2ANO", 4), n("METAS3ANO", 4), n("METAS4ANO", 4),
                                        v("RECURSOS1ANO", 12), v("RECURSOS2ANO", 12), v("RECURSOS3ANO", 12),
                                        v("RECURSOS4ANO", 12)}}});
}

FileLayout ppaDsp() {
    return file(FileSet::PpaLoa, QStringLiteral("DSP"), FileNaming::WithYear, 37,
                {{"10", acao() + Fields{n("ELEMENTODESPESA", 6), v("RECURSO", 12), filler(2)}},
                 {"11", acao() + Fields{n("ELEMENTODESPESA", 6), n("CODFONTRECURSOS", 2), v("RECURSO", 12)}}});
}

FileLayout ppaRec() {
    return file(FileSet::PpaLoa, QStringLiteral("REC"), FileNaming::WithYear, 123,
                {{"10", {n("CODORGAO", 2), n("RUBRICA", 9), s("ESPECIFICACAO", 100), v("VLPREVISTO", 12)}}});
}

// ---- BALANCETE --------------------------------------------------------------

FileLayout balIde() {
    return single(FileSet::Balancete, QStringLiteral("IDE"),
                  {"10",
                   {n("CODMUNICIPIO", 4), n("TIPOORGAO", 2), n("EXERCICIO", 4), n("MES", 2),
                    constant("ZERO", FieldKind::N, 1, QStringLiteral("0")), data("DATAGERACAO")}});
}

FileLayout balOrgao() {
    return file(FileSet::Balancete, QStringLiteral("ORGAO"), FileNaming::Plain, 421,
                {{"10",
                  {n("CODORGAO", 2), doc("CPFGESTOR", 11), texto("INICIOPERIODO", 8), texto("FIMPERIODO", 8),
                   s("DESCORGAO", 50), n("CODTIPOORGAO", 2), doc("CNPJ", 14), s("NOMEGESTOR", 45),
                   s("LOGRARESGESTOR", 50), s("BAIRROGESTOR", 20), s("CIDADEGESTOR", 20), s("UFGESTOR", 2),
                   n("CEPGESTOR", 8), s("NOMECONTADOR", 45), doc("CPFCONTADOR", 11), doc("CRCCONTADOR", 11),
                   s("UFCRCCONTADOR", 2), sameAs("NOMEGESTOR2", FieldKind::S, 45, "NOMEGESTOR"),
                   sameAs("CPFGESTOR2", FieldKind::CPFSemPontos, 11, "CPFGESTOR"),
                   sameAs("NOMEGESTOR3", FieldKind::S, 45, "NOMEGESTOR"),
                   sameAs("CPFGESTOR3", FieldKind::CPFSemPontos, 11, "CPFGESTOR")}}});
}

FileLayout balRec() {
    return file(FileSet::Balancete, QStringLiteral("REC"), FileNaming::WithMonthYear, 150,
                {{"10",
                  {n("CODORGAO", 2), doc("RUBRICA", 9), s("ESPECIFICACAO", 100), v("VLRPREVISTOATUALIZADO", 13),
                   v("VLARRECADADOMES", 13), v("VLARRECADADOACUMULADO", 13)}}});
}

FileLayout balArc() {
    return file(FileSet::Balancete, QStringLiteral("ARC"), FileNaming::WithMonthYear, 246,
                {{"10",
                  {n("CODORGAO", 2), texto("RUBRICADED", 9),
                   constant("RUBRICADEDUCAO", FieldKind::N, 9, QStringLiteral("900000000")),
                   s("ESPECIFICACAO", 100),
                   constant("DESCRICAODEDUCAO", FieldKind::S, 100, QStringLiteral("Correções/Anulações de Receita")),
                   v("VLARRECADADOMES", 13), sameAs("VLARRECADADOMES2", FieldKind::V, 13, "VLARRECADADOMES")}}});
}

FileLayout balDsp() {
    return file(
        FileSet::Balancete, QStringLiteral("DSP"), FileNaming::WithMonthYear, 255,
        {{"10", acao() + Fields{s("DESCUNIDADEORC", 25), s("DESCPROJATIV", 200), v("TOTALACAO", 13)}},
         {"11", acao() + Fields{n("ELEMENTODESPESA", 6), v("TOTALORCADO", 13), v("VLACRESCIMOS", 13),
                                v("VLREDUCOES", 13), v("SALDOANTERIOR", 13), v("VLEMPENHOS", 13),
                                v("VLEMPANULADOMES", 13), filler(154)}},
         {"12", acao() + Fields{n("ELEMENTODESPESA", 6), n("CODFONTRECURSOS", 2), v("TOTALORCADOFONTE", 13),
                                v("VLACRESCIMOSFONTE", 13), v("VLREDUCOESFONTE", 13), v("SALDOANTERIORFONTE", 13),
                                v("VLEMPENHOSFONTE", 13), v("VLEMPANULADOMESFONTE", 13), filler(152)}}});
}

FileLayout balAoc() {
    const Fields lei{n("LEI", 6), data("DATALEI"), v("VLAUTORIZADO", 13), filler(48)};
    return file(FileSet::Balancete, QStringLiteral("AOC"), FileNaming::WithMonthYear, 75,
                {{"10", acao() + Fields{v("VLSALDOANT", 13), v("VLSALDOATUAL", 13), filler(32)}},
                 {"11", acao() + Fields{n("ELEMENTODESPESA", 6), data("DTALTERACAO"), n("NRALTERACAO", 3),
                                        n("TIPOALTERACAO", 2), v("VLALTERACAO", 13), v("VLSALDOANT", 13),
                                        v("VLSALDOATUAL", 13)}},
                 {"12", acao() + Fields{n("ELEMENTODESPESA", 6), n("FONGRUPO", 2), v("VLALTERACAO", 13),
                                        v("VLSALDOANT", 13), v("VLSALDOATUAL", 13), filler(11)}},
                 {"90", lei},
                 {"91", lei}});
}

FileLayout balCob() {
    return file(FileSet::Balancete, QStringLiteral("COB"), FileNaming::WithMonthYear, 243,
                {{"10",
                  {n("CODORGAO", 2), n("CODUNIDADE", 2), n("CODOBRA", 4), n("ANOOBRA", 4), s("ESPECIFICACAO", 100),
                   n("LATITUDE", 8), n("LONGITUDE", 8), s("UNIDADEMEDIDA", 10), n("QUANTIDADE", 5),
                   s("LOCALIZACAO", 100)}}});
}

FileLayout balEmp() {
    return file(FileSet::Balancete, QStringLiteral("EMP"), FileNaming::WithMonthYear, 319,
                {{"10", empenho() + Fields{constant("TIPOEMPENHO", FieldKind::N, 2, QStringLiteral("01")),
                                           data("DTEMPENHO"), v("VLBRUTO", 13), s("NOMECREDOR", 50),
                                           n("TIPOCREDOR", 1), doc("CPFCNPJ", 14), s("ESPECIFICACAOEMPENHO", 200)}},
                 {"11", empenho() + Fields{n("CODFONTRECURSOS", 2), v("VLRECURSO", 13), filler(273)}},
                 {"12", empenho() + Fields{n("CODOBRAANO", 8), v("VLASSOCIADOOBRA", 13), filler(267)}},
                 {"20", empenho() + Fields{doc("CPFCNPJ", 14), s("NOMECREDOR", 50), v("VLASSOCIADOOBRA", 13),
                                           filler(211)}}});
}

FileLayout balAnl() {
    return file(FileSet::Balancete, QStringLiteral("ANL"), FileNaming::WithMonthYear, 341,
                {{"10", empenho() + Fields{data("DTANULACAO"), n("NRANULACAO", 3), data("DTEMPENHO"),
                                           v("VLORIGINAL", 13), v("VLANULACAO", 13), s("NOMECREDOR", 50),
                                           n("TIPOCREDOR", 1), doc("CPFCNPJ", 14), s("ESPECIFICACAOEMPENHO", 200)}},
                 {"11", empenho() + Fields{n("CODFONTRECURSOS", 2), v("VLEMPFONTE", 13), v("VLANULACAOFONTE", 13),
                                           filler(282)}},
                 {"12", empenho() + Fields{data("DTANULACAO"), n("CODOBRAANO", 8), v("VALOR", 13), filler(281)}},
                 {"20", empenho() + Fields{doc("CPFCNPJ", 14), s("NOMECREDOR", 50), v("VALOR", 13), filler(233)}}});
}

FileLayout balLqd() {
    return file(FileSet::Balancete, QStringLiteral("LQD"), FileNaming::WithMonthYear, 85,
                {{"10", acao() + Fields{texto("ELEMENTODESPESA", 6), n("SUBELEMENTO", 2), zeros(21),
                                        n("NROEMPENHO", 6), data("DTEMPENHO"), data("DTLIQUIDACAO"),
                                        n("NRLIQUIDACAO", 3), n("TPLIQUIDACAO", 1), v("VLLIQUIDADO", 13)}}});
}

FileLayout balAlq() {
    return file(FileSet::Balancete, QStringLiteral("ALQ"), FileNaming::WithMonthYear, 98,
                {{"10", acao() + Fields{n("ELEMENTODESPESA", 6), n("SUBELEMENTO", 2), zeros(21),
                                        n("NROEMPENHO", 6), data("DTLIQUIDACAO"), data("DTANULACAO"),
                                        n("NRLIQUIDACAOANL", 3), n("TPLIQUIDACAO", 1), v("VLLIQUIDADO", 13),
                                        v("VLLIQUIDADOANULADO", 13)}}});
}

FileLayout balExt() {
    FileLayout f = file(FileSet::Balancete, QStringLiteral("EXT"), FileNaming::WithMonthYear, 0,
                        {{"10",
                          {n("CODORGAO", 2), n("CATEGORIA", 1), s("TIPOLANC", 2), s("SUBTIPOLANC", 3),
                           s("SUBTIPO", 3), data("DTLANCAMENTO"), s("DESCEXTRAORC", 50), v("VLLANCAMENTO", 13)}}});
    f.trailer = TrailerKind::Fields;
    f.trailerRecord = {"99",
                       {v("SALDOEXERCANTCAIXA", 13), v("SALDOEXERCANTBANCO", 13), v("SALDOEXERCANTVINCULADO", 13),
                        v("SALDOMESSEGCAIXA", 13), v("SALDOMESSEGBANCO", 13), v("SALDOMESSEGVINCULADO", 13),
                        filler(4)}};
    return f;
}

FileLayout balOps() {
    return file(FileSet::Balancete, QStringLiteral("OPS"), FileNaming::WithMonthYear, 353,
                {{"10", ordemPagamento() + Fields{n("TIPOOP", 1), s("DTINSCRICAO", 8), data("DTEMISSAO"),
                                                  v("VALOROP", 13), s("NOMECREDOR", 50), n("TIPOCREDOR", 1),
                                                  doc("CPFCNPJ", 14), s("ESPECIFICACAOOP", 200)}},
                 {"11", ordemPagamento() + Fields{n("BANCO", 3), doc("AGENCIA", 6), doc("CONTACORRENTE", 12),
                                                  n("NRDOC", 15), n("TIPODOC", 2), v("VALORNOVO", 13),
                                                  data("DATAEMISSAO"), v("VLASSOCIADO", 13), filler(223)}},
                 {"12", ordemPagamento() + Fields{n("TIPORETENCAO", 2), s("DESCRICAORETENCAO", 50),
                                                  v("VLRETENCAO", 13), filler(230)}}});
}

FileLayout balAop() {
    return file(FileSet::Balancete, QStringLiteral("AOP"), FileNaming::WithMonthYear, 377,
                {{"10", ordemPagamento() + Fields{data("DATAANULACAO"),
                                                  constant("NRANULACAOOP", FieldKind::N, 3, QStringLiteral("1")),
                                                  n("TIPOOP", 1), s("DTINSCRICAO", 8), data("DTEMISSAO"),
                                                  v("VLROPORIGINAL", 13), v("VLOPANULACAO", 13),
                                                  s("NOMECREDOR", 50), n("TIPOCREDOR", 1), doc("CPFCNPJ", 14),
                                                  s("ESPECIFICACAOOP", 200)}}});
}

FileLayout balRsp() {
    return file(FileSet::Balancete, QStringLiteral("RSP"), FileNaming::WithMonthYear, 149,
                {{"10",
                  {n("CODORGAO", 2), zeros(21), doc("DOTORIGP2002", 23), n("NROEMPENHO", 6), data("DTEMPENHO"),
                   s("NOMECREDOR", 50), v("VLORIGINAL", 13), sameAs("VLORIGINAL2", FieldKind::V, 13, "VLORIGINAL"),
                   v("VLBAIXAPGTO", 13)}}});
}

FileLayout balCon() {
    return file(FileSet::Balancete, QStringLiteral("CON"), FileNaming::WithMonthYear, 389,
                {{"10", empenho() + Fields{n("NROCONTRATO", 8), data("DTEMPENHO"), n("MODALIDADE", 2),
                                           n("TIPOCONTRATO", 1), n("ASSUNTO", 2), s("OBJETO_CONTRATO", 200),
                                           data("DATAPUBLICACAO"), data("DATAINICIO"), data("DATAFINAL"),
                                           v("VLCONTRATO", 13), s("NOMECREDOR", 50), texto("TIPOCREDOR", 1),
                                           doc("CPFCNPJ", 14), zeros(5), zeros(4, QStringLiteral("ZEROS2")),
                                           filler(26)}},
                 {"11", empenho() + Fields{n("SUBASSUNTO", 2), s("DETALHASUBASSUNTO", 200), s("ENDERECO", 100),
                                           n("LATITUDE", 8), n("LONGITUDE", 8), s("BAIRRO", 40)}},
                 {"21", empenho() + Fields{data("DATAFIRMATURA"), n("PRAZO", 4), filler(346)}},
                 {"22", empenho() + Fields{data("DATALANCAMENTO"), v("VALORACR", 13), v("VALORDEC", 13),
                                           v("NOVOVALORCONTRATUAL", 13), filler(311)}},
                 {"23", empenho() + Fields{data("DATARECISAO"),
                                           sameAs("DATARECISAO2", FieldKind::DSBarra, 8, "DATARECISAO"),
                                           v("VALORCONTRATUAL", 13), v("VALORCANCELADO", 13), filler(316)}}});
}

FileLayout balNtf() {
    FileLayout f = file(
        FileSet::Balancete, QStringLiteral("NTF"), FileNaming::WithMonthYear, 210,
        {{"10", empenho() + Fields{n("NOTA", 10), s("NFSERIE", 8), data("DTEMPENHO"), s("NFAIDF", 15),
                                   data("DATAEMISSAO"), v("VALORTOTAL", 13), v("NFVALORASSOCIADO", 13),
                                   doc("CPFCNPJ", 14), doc("INSCEST", 15),
                                   sameAs("INSCEST2", FieldKind::CPFSemPontos, 15, "INSCEST"), doc("CEP", 8),
                                   s("UFCREDOR", 2), s("NOMECREDOR", 50)}}});
    return f;
}

FileLayout balCtb() {
    return file(FileSet::Balancete, QStringLiteral("CTB"), FileNaming::WithMonthYear, 101,
                {{"10",
                  {n("CODORGAO", 2), n("BANCO", 3), n("AGENCIA", 6), n("CONTACORRENTE", 12), n("TIPOCONTA", 2),
                   s("VERBA", 50), v("SALDOINICIAL", 13), v("SALDOFINAL", 13)}}});
}

}  // namespace

const std::vector<FileLayout>& CourtLayouts::all() {
    static const std::vector<FileLayout> layouts = {
        ppaIde(), ppaOrgao(), ppaLpp(), ppaLoc(), ppaUoc(), ppaPro(), ppaAmp(), ppaDsp(), ppaRec(),
        balIde(), balOrgao(), balRec(), balArc(), balDsp(), balAoc(), balCob(), balEmp(), balAnl(),
        balLqd(), balAlq(), balExt(), balOps(), balAop(), balRsp(), balCon(), balNtf(), balCtb(),
    };
    return layouts;
}

const FileLayout& CourtLayouts::get(FileSet set, const QString& code) {
    for (const FileLayout& f : all())
        if (f.set == set && f.code == code) return f;
    throw std::logic_error(
        QStringLiteral("Leiaute do arquivo %1 (%2) não cadastrado").arg(code, fileSetName(set)).toStdString());
}

}  // namespace prestador
