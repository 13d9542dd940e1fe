#include "generator/analysis.h"
#include "support/scripted_interaction.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::test;

namespace {

const QString kOk = QStringLiteral("Verificação OK...");

// A small municipality of exercise 2016 whose March data of the prefeitura
// (entity 1) passes every check: a supplier with a valid CNPJ, an ordinary
// and a works commitment, a complete work, a contract, a paid order with a
// history and a partial discount, a typed extra-budget ficha, a complete
// resto a pagar and two distinct bank accounts beside the cash account. The
// câmara (entity 2) has data of its own that must never show.
const char* const kMunicipio = R"SQL(
INSERT INTO CADCLI (CLNT1, MEXER) VALUES ('MUNICIPIO DE TESTE', '2016');
INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA MUNICIPAL');
INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CAMARA MUNICIPAL');
INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, BALCO, EXTRA, ELEMENTO) VALUES (1, 1, '0201001', '521101', 'N', '39');
INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, BALCO, EXTRA, ELEMENTO) VALUES (2, 2, '0101001', '521101', 'N', '39');
INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, BALCO, EXTRA) VALUES (3, 1, '0201001', '321101', 'S');
INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (1, 'CONSTRUTORA ALFA LTDA', '01', '11.222.333/0001-81');
INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (2, 'JOSE DA SILVA', '02', '529.982.247-25');
INSERT INTO CADOBRA (NUMERO, SEQUENCIAL, ANO, EMPRESA, CODLO, SITUACAO, DESCRICAO, UNIDADE, QUANT,
  LAT_INICIAL, LONG_INICIAL, LOCALIZACAO)
  VALUES (1, 1, 2016, 1, '0201001', 'EM ANDAMENTO', 'PAVIMENTACAO', 'M2', 100, '20.15.3000', '54.30.1500', 'RUA A');
INSERT INTO CONTRATOS (CODIGO, EMPRESA, CODIF, VIGENI, VIGENF, DTPUBL)
  VALUES ('0001/16', 1, 1, '2016-01-01', '2016-12-31', '2016-01-05');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, NEMPG, TPEM, DATAE, VADEM, REFORCO, CODIF, ELEMENTO, CONTRATO)
  VALUES (1, 1, 1, 1, 'OR', '2016-03-10', 1000, 'N', 1, '39', '0001/16');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, NEMPG, TPEM, DATAE, VADEM, REFORCO, CODIF, ELEMENTO, CODOBRA)
  VALUES (2, 2, 1, 2, 'OR', '2016-03-15', 5000, 'N', 1, '51', 1);
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, NEMPG, TPEM, DATAE, VADEM, REFORCO, CODIF, ANO_RESTO,
  CODLO_ANT, CFPRO_ANT, CATEC_ANT)
  VALUES (3, 3, 3, 5, 'OR', '2015-06-01', 300, 'N', 2, 2015, '020100', '04.122.0001.2001.0001', '3.3.90.39.00');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, NEMPG, TPEM, DATAE, VADEM, REFORCO, CODIF, ELEMENTO)
  VALUES (4, 4, 2, 1, 'OR', '2016-03-10', 700, 'N', 2, '39');
INSERT INTO DESSUB (PKEMP, NUMSUB, DTLIQ, VADEM) VALUES (1, 1, '2016-03-10', 1000);
INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, COMP, VALOR, DESCO, PRODU)
  VALUES (1, 11, 1, '2016-03-20', 'S', 1000, 100, 'PAGAMENTO DE SERVICOS');
INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (1, 1, 1);
INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO, TIPO_TCE, SUBTIPO_TCE) VALUES (1, 1, '411101', 1, 1);
INSERT INTO DESCON (CONTA, EMPRESA, BALCO) VALUES ('12.345-6', 1, '311201');
INSERT INTO DESCON (CONTA, EMPRESA, BALCO) VALUES ('98.765-4', 1, '311301');
INSERT INTO DESCON (CONTA, EMPRESA, BALCO) VALUES ('CX 1', 1, '311101');
)SQL";

// The report of the municipality above for March, entity 1.
const QStringList kRelatorioLimpo = {
    QStringLiteral("EFETUANDO ANALISE INICIAL"),
    QString(),
    QStringLiteral("VERIFICANDO CPF/CNPJ DOS FORNECEDORES"),
    kOk,
    QString(),
    QString(),
    QStringLiteral("VERIFICANDO EMPENHOS DE OBRAS"),
    kOk,
    QString(),
    QString(),
    QStringLiteral("VERIFICANDO EMPENHOS DE REFORÇO"),
    kOk,
    QString(),
    QString(),
    QStringLiteral("VERIFICANDO A UNIDADE EXECUTORA DA OBRA COM A DO EMPENHO"),
    kOk,
    QString(),
    QString(),
    QStringLiteral("VERIFICANDO CADASTRO DE OBRAS"),
    kOk,
    QString(),
    QString(),
    QStringLiteral("VERIFICANDO CONTRATOS"),
    QStringLiteral("Verificação de Fornecedores..."),
    kOk,
    QString(),
    QStringLiteral("Verificação da Data de Vigência..."),
    kOk,
    QString(),
    QStringLiteral("Verificação da Data de Publicação..."),
    kOk,
    QString(),
    QStringLiteral("VERIFICANDO ORDENS DE PAGAMENTO"),
    QStringLiteral("Valor de pagamento"),
    kOk,
    QString(),
    QStringLiteral("Histórico da OP"),
    kOk,
    QString(),
    QStringLiteral("VERIFICANDO FICHAS EXTRA-ORÇAMENTÁRIA"),
    kOk,
    QString(),
    QStringLiteral("VERIFICANDO RESTOS À PAGAR"),
    kOk,
    QString(),
    QStringLiteral("VERIFICAÇÃO CONTAS BANCÁRIAS"),
    QStringLiteral("As seguintes Contas Bancárias constarão no SICOM como duplicadas, no caso efetue a alteração "
                   "da numeração. "),
    kOk,
    QString(),
    QStringLiteral("*******ANÁLISE CONCLUÍDA*******"),
};

// The clean report with the "Verificação OK..." of the check headed
// `cabecalho` replaced by `linhas`.
QStringList comAchados(const QString& cabecalho, const QStringList& linhas) {
    QStringList out = kRelatorioLimpo;
    const qsizetype h = out.indexOf(cabecalho);
    const qsizetype ok = out.indexOf(kOk, h);
    if (h < 0 || ok < 0) throw std::logic_error("cabeçalho ausente do relatório");
    out.removeAt(ok);
    for (qsizetype i = 0; i < linhas.size(); ++i) out.insert(ok + i, linhas[i]);
    return out;
}

struct Municipio {
    Municipio() { banco.db().executeScript(QString::fromUtf8(kMunicipio)); }
    TempDatabase banco{QStringLiteral("analise")};
};

struct Caso {
    const char* nome;
    const char* dados;             // rows added to the clean municipality
    const char* cabecalho;         // the check that must list them
    std::vector<const char*> linhas;  // its lines in place of "Verificação OK..."; none: still clean
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class Verificacao : public ::testing::TestWithParam<Caso> {};

const Caso kCasos[] = {
    // 1. Suppliers with a commitment in the month.
    {"CnpjInvalido",
     "INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (3, 'COMERCIAL BETA', '01', '11.222.333/0001-80');"
     "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, TPEM, DATAE, VADEM, REFORCO, CODIF) "
     "VALUES (10, 1, 10, 'OR', '2016-03-02', 50, 'N', 3);",
     "VERIFICANDO CPF/CNPJ DOS FORNECEDORES", {"Fornecedor: 000003 - COMERCIAL BETA com o CNPJ inválido"}},
    {"CpfComDigitosIguais",
     "INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (1234567, 'MARIA SOUZA', '02', '111.111.111-11');"
     "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, TPEM, DATAE, VADEM, REFORCO, CODIF) "
     "VALUES (10, 1, 10, 'OR', '2016-03-31', 50, 'N', 1234567);",
     "VERIFICANDO CPF/CNPJ DOS FORNECEDORES", {"Fornecedor: 1234567 - MARIA SOUZA com o CPF inválido"}},
    {"TipoDeDocumentoDesconhecido",
     "INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (3, 'COMERCIAL BETA', '03', '11.222.333/0001-81');"
     "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, TPEM, DATAE, VADEM, REFORCO, CODIF) "
     "VALUES (10, 1, 10, 'OR', '2016-03-01', 50, 'N', 3);",
     "VERIFICANDO CPF/CNPJ DOS FORNECEDORES", {"Fornecedor: 000003 - COMERCIAL BETA com o CPF/CNPJ inválido"}},
    {"FornecedorInvalidoForaDoMesOuDaEntidade",
     "INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (3, 'COMERCIAL BETA', '01', '123');"
     "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, TPEM, DATAE, VADEM, REFORCO, CODIF) "
     "VALUES (10, 1, 10, 'OR', '2016-04-01', 50, 'N', 3);"
     "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, TPEM, DATAE, VADEM, REFORCO, CODIF) "
     "VALUES (11, 2, 11, 'OR', '2016-03-05', 50, 'N', 3);",
     "VERIFICANDO CPF/CNPJ DOS FORNECEDORES", {}},

    // 2. Works commitments without the work.
    {"EmpenhoDeObraSemObra",
     "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, TPEM, DATAE, VADEM, REFORCO, CODIF, ELEMENTO) "
     "VALUES (10, 1, 10, 'GL', '2016-03-02', 50, 'N', 1, '51');"
     "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, TPEM, DATAE, VADEM, REFORCO, CODIF, ELEMENTO) "
     "VALUES (11, 1, 11, 'OR', '2016-02-02', 50, 'N', 1, '51');",
     "VERIFICANDO EMPENHOS DE OBRAS", {"Empenho: 000010/GL com o campo \"Obra\" não informado"}},

    // 3. Reinforcements of the month.
    {"ReforcoComValor",
     "INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, NEMPG, TPEM, DATAE, VADEM, REFORCO, CODIF) "
     "VALUES (10, 1, 1, 8, 'OR', '2016-03-21', 1234.5, 'S', 1);"
     "INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, NEMPG, TPEM, DATAE, VADEM, REFORCO, CODIF) "
     "VALUES (11, 1, 1, 9, 'OR', '2016-03-22', -50, 'S', 1);",
     "VERIFICANDO EMPENHOS DE REFORÇO",
     {"Encontrados Empenhos de Reforço dentro do mês. Procedimento não permitido pelo SAEPC (Sistema de Análise e "
      "Envio de Prestação de Contas)",
      "Solução: Zerar o valor dos empenhos abaixo.",
      "Empenho: 000008/OR   Data: 21/03/2016   Ficha: 1   Valor: 1.234,50",
      "Empenho: 000009/OR   Data: 22/03/2016   Ficha: 1   Valor: -50,00"}},
    {"ReforcoZeradoOuDeOutroAno",
     "INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, NEMPG, TPEM, DATAE, VADEM, REFORCO, CODIF) "
     "VALUES (10, 1, 1, 8, 'OR', '2016-03-21', 0, 'S', 1);"
     "INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, NEMPG, TPEM, DATAE, VADEM, REFORCO, CODIF) "
     "VALUES (11, 1, 1, 9, 'OR', '2015-03-22', 80, 'S', 2);",
     "VERIFICANDO EMPENHOS DE REFORÇO", {}},

    // 4. Works commitment on another unit than the work's.
    {"UnidadeDaObraDiferenteDaDoEmpenho",
     "INSERT INTO CADOBRA (NUMERO, SEQUENCIAL, ANO, EMPRESA, CODLO, SITUACAO, DESCRICAO, UNIDADE, QUANT, "
     "LAT_INICIAL, LONG_INICIAL, LOCALIZACAO) VALUES (3, 3, 2016, 1, '0201002', 'NOVA', 'PONTE', 'M', 10, "
     "'20153000', '54301500', 'RIO B');"
     "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, TPEM, DATAE, VADEM, REFORCO, CODIF, ELEMENTO, CODOBRA) "
     "VALUES (10, 1, 12, 'OR', '2016-03-02', 50, 'N', 1, '51', 3);",
     "VERIFICANDO A UNIDADE EXECUTORA DA OBRA COM A DO EMPENHO",
     {"Empenho: 000012/OR - Unid.Executora da Obra (0201002) diferente da Unid.Executora do Empenho (0201001)"}},

    // 5. Works register.
    {"ObraSemNenhumCampo", "INSERT INTO CADOBRA (NUMERO, SEQUENCIAL, ANO, EMPRESA) VALUES (2, 2, 2015, 1);",
     "VERIFICANDO CADASTRO DE OBRAS",
     {"Obra: 000002/2015 com o campo \"Situação\" não informado",
      "Obra: 000002/2015 com o campo \"Unidade Executora\" não informado",
      "Obra: 000002/2015 com o campo \"Descrição da Obra\" não informado",
      "Obra: 000002/2015 com o campo \"Localização da Obra\" não informado",
      "Obra: 000002/2015 com o campo \"Latitude Inicial\" não informado",
      "Obra: 000002/2015 com o campo \"Longitude Inicial\" não informado",
      "Obra: 000002/2015 com o campo \"Unidade de Medida\" não informado",
      "Obra: 000002/2015 com o campo \"Quantidade\" não informado"}},
    {"CoordenadasComMenosDeOitoDigitos",
     "INSERT INTO CADOBRA (NUMERO, SEQUENCIAL, ANO, EMPRESA, CODLO, SITUACAO, DESCRICAO, UNIDADE, QUANT, "
     "LAT_INICIAL, LONG_INICIAL, LOCALIZACAO) VALUES (2, 2, 2016, 1, '0201001', 'NOVA', 'PRACA', 'M2', 0, "
     "'20.15.30', '54-30-150', 'CENTRO');"
     "INSERT INTO CADOBRA (NUMERO, SEQUENCIAL, ANO, EMPRESA, CODLO, SITUACAO, DESCRICAO, UNIDADE, QUANT, "
     "LAT_INICIAL, LONG_INICIAL, LOCALIZACAO) VALUES (4, 4, 2016, 1, '0201001', 'NOVA', 'PRACA', 'M2', 1, "
     "'20.15.3000', '54301500123', 'CENTRO');"
     "INSERT INTO CADOBRA (NUMERO, SEQUENCIAL, ANO, EMPRESA, SITUACAO) VALUES (5, 5, 2016, 2, '');",
     "VERIFICANDO CADASTRO DE OBRAS",
     {"Obra: 000002/2016 com o campo \"Latitude Inicial\" inválido, efetue a correção de acordo com o Layout do "
      "SICOM GGMMSSSS(Campo Numérico - GG: Graus, MM: Minutos, SSSS: Segundos)",
      "Obra: 000002/2016 com o campo \"Longitude Inicial\" inválido, efetue a correção de acordo com o Layout do "
      "SICOM GGMMSSSS(Campo Numérico - GG: Graus, MM: Minutos, SSSS: Segundos)"}},

    // 6. Contract of another supplier than the commitment's.
    {"FornecedorDoContratoDiferente",
     "INSERT INTO CONTRATOS (CODIGO, EMPRESA, CODIF, VIGENI, VIGENF, DTPUBL) "
     "VALUES ('0004/16', 1, 2, '2016-01-01', '2016-12-31', '2016-01-05');"
     "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, TPEM, DATAE, VADEM, REFORCO, CODIF, CONTRATO) "
     "VALUES (10, 1, 9, 'OR', '2016-05-02', 50, 'N', 1, '0004/16');",
     "Verificação de Fornecedores...",
     {"Empenho: 9 - Contrato: 0004/16 fornecedor do empenho (1) diferente do fornecedor do contrato (2)."}},

    // 7. Contract term.
    {"VigenciaInvertida",
     "INSERT INTO CONTRATOS (CODIGO, EMPRESA, CODIF, VIGENI, VIGENF, DTPUBL) "
     "VALUES ('0002/16', 1, 1, '2016-06-01', '2016-01-01', '2016-01-05');"
     "INSERT INTO CONTRATOS (CODIGO, EMPRESA, CODIF, VIGENI, VIGENF) "
     "VALUES ('0005/16', 2, 1, '2016-06-01', '2016-01-01');",
     "Verificação da Data de Vigência...",
     {"Contrato: 0002/16 com a Data Inicial maior que a Data Final da Vigência."}},

    // 8. Publication after the exercise of a contract committed in the month.
    {"PublicacaoDepoisDoExercicio",
     "INSERT INTO CONTRATOS (CODIGO, EMPRESA, CODIF, VIGENI, VIGENF, DTPUBL) "
     "VALUES ('0003/16', 1, 1, '2016-01-01', '2016-12-31', '2017-01-10');"
     "INSERT INTO CONTRATOS (CODIGO, EMPRESA, CODIF, VIGENI, VIGENF, DTPUBL) "
     "VALUES ('0006/16', 1, 1, '2016-01-01', '2016-12-31', '2017-01-10');"
     "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, TPEM, DATAE, VADEM, REFORCO, CODIF, CONTRATO) "
     "VALUES (10, 1, 9, 'OR', '2016-03-02', 50, 'N', 1, '0003/16');"
     "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, TPEM, DATAE, VADEM, REFORCO, CODIF, CONTRATO) "
     "VALUES (11, 1, 10, 'OR', '2016-04-02', 50, 'N', 1, '0006/16');",
     "Verificação da Data de Publicação...",
     {"Contrato: 0003/16 com a Data de Publicação (10/01/2017) maior que o exercício atual."}},

    // 9. Discount equal to the value the order pays.
    {"DescontoIgualAoValor",
     "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, TPEM, DATAE, VADEM, REFORCO, CODIF) "
     "VALUES (10, 1, 10, 'OR', '2016-03-02', 500, 'N', 1);"
     "INSERT INTO DESSUB (PKEMP, NUMSUB, DTLIQ, VADEM) VALUES (10, 1, '2016-03-02', 500);"
     "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, COMP, VALOR, DESCO, PRODU) "
     "VALUES (2, 22, 1, '2016-03-25', 'S', 500, 500, 'PAGAMENTO');"
     "INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (10, 1, 2);",
     "Valor de pagamento",
     {"Ordem de Pagamento: 2 com o Valor de Pagamento não pode ser igual ao Valor de Desconto."}},
    {"SemDescontoEValorZero",
     "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, TPEM, DATAE, VADEM, REFORCO, CODIF) "
     "VALUES (10, 1, 10, 'OR', '2016-03-02', 500, 'N', 1);"
     "INSERT INTO DESSUB (PKEMP, NUMSUB, DTLIQ, VADEM) VALUES (10, 1, '2016-03-02', 0);"
     "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, COMP, VALOR, PRODU) "
     "VALUES (3, 33, 1, '2016-03-25', 'S', 0, 'PAGAMENTO');"
     "INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (10, 1, 3);",
     "Valor de pagamento",
     {"Ordem de Pagamento: 3 com o Valor de Pagamento não pode ser igual ao Valor de Desconto."}},
    // The order's discount counts once, however many instalments it pays.
    {"DescontoDaOrdemDeDuasParcelas",
     "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, TPEM, DATAE, VADEM, REFORCO, CODIF) "
     "VALUES (10, 1, 10, 'OR', '2016-03-02', 400, 'N', 1);"
     "INSERT INTO DESSUB (PKEMP, NUMSUB, DTLIQ, VADEM) VALUES (10, 1, '2016-03-02', 100);"
     "INSERT INTO DESSUB (PKEMP, NUMSUB, DTLIQ, VADEM) VALUES (10, 2, '2016-03-02', 100);"
     "INSERT INTO DESSUB (PKEMP, NUMSUB, DTLIQ, VADEM) VALUES (10, 3, '2016-03-02', 100);"
     "INSERT INTO DESSUB (PKEMP, NUMSUB, DTLIQ, VADEM) VALUES (10, 4, '2016-03-02', 100);"
     "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, COMP, VALOR, DESCO, PRODU) "
     "VALUES (4, 44, 1, '2016-03-25', 'S', 200, 200, 'PAGAMENTO');"
     "INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (10, 1, 4);"
     "INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (10, 2, 4);"
     "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, COMP, VALOR, DESCO, PRODU) "
     "VALUES (5, 55, 1, '2016-03-25', 'S', 200, 100, 'PAGAMENTO');"
     "INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (10, 3, 5);"
     "INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (10, 4, 5);",
     "Valor de pagamento",
     {"Ordem de Pagamento: 4 com o Valor de Pagamento não pode ser igual ao Valor de Desconto."}},

    // 10. Orders of the month without history, once per instalment paid.
    {"OrdemSemHistorico",
     "INSERT INTO DESSUB (PKEMP, NUMSUB, DTLIQ, VADEM) VALUES (2, 1, '2016-03-15', 2500);"
     "INSERT INTO DESSUB (PKEMP, NUMSUB, DTLIQ, VADEM) VALUES (2, 2, '2016-03-15', 2500);"
     "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, COMP, VALOR, PRODU) "
     "VALUES (6, 66, 1, '2016-03-28', 'S', 5000, '   ');"
     "INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (2, 1, 6);"
     "INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (2, 2, 6);"
     "INSERT INTO DESSUB (PKEMP, NUMSUB, DTLIQ, VADEM) VALUES (3, 1, '2015-03-15', 300);"
     "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, COMP, VALOR) "
     "VALUES (7, 77, 1, '2015-03-28', 'S', 300);"
     "INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (3, 1, 7);",
     "Histórico da OP",
     {"Ordem de Pagamento: 66 com o campo Histórico vazio.", "Ordem de Pagamento: 66 com o campo Histórico vazio."}},

    // 11. Extra-budget fichas without the court's type.
    {"FichaExtraSemTipo",
     "INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO) VALUES (2, 1, '411201');"
     "INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO, TIPO_TCE) VALUES (3, 1, '411301', 99);"
     "INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO) VALUES (4, 1, '321101');"
     "INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO) VALUES (5, 2, '411201');",
     "VERIFICANDO FICHAS EXTRA-ORÇAMENTÁRIA",
     {"Ficha Extra: 2 sem informção do Tipo.", "Ficha Extra: 2 sem informção do SubTipo.",
      "Ficha Extra: 3 sem informção do SubTipo."}},

    // 12. Restos a pagar with the former classification cut short.
    {"RestoComClassificacaoIncompleta",
     "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, TPEM, DATAE, VADEM, REFORCO, CODIF, ANO_RESTO, "
     "CODLO_ANT, CFPRO_ANT, CATEC_ANT) VALUES (10, 3, 7, 'OR', '2014-03-02', 90, 'N', 2, 2014, "
     "' 0201 ', '04.122.0001.2001.000', '3.3.90.39.0');",
     "VERIFICANDO RESTOS À PAGAR",
     {"Empenho: 7/2014 com Unidade Executora inválida.", "Empenho: 7/2014 com Funcional inválida.",
      "Empenho: 7/2014 com Categoria Econômica inválida."}},

    // 13. Bank accounts with the same digits; cash accounts are left out.
    {"ContasComOsMesmosDigitos",
     "INSERT INTO DESCON (CONTA, EMPRESA, BALCO) VALUES ('123456', 1, '311401');"
     "INSERT INTO DESCON (CONTA, EMPRESA, BALCO) VALUES ('98765-4', 2, '311201');"
     "INSERT INTO DESCON (CONTA, EMPRESA, BALCO) VALUES ('CX-123456', 1, '311101');",
     "VERIFICAÇÃO CONTAS BANCÁRIAS",
     {"Conta ZUNA: 12.345-6 --- Conta no SICOM: 123456", "Conta ZUNA: 123456 --- Conta no SICOM: 123456"}},
};

}  // namespace

TEST_P(Verificacao, ListaOsAchadosNoLugarDaVerificacao) {
    const Caso& caso = GetParam();
    Municipio m;
    m.banco.db().executeScript(QString::fromUtf8(caso.dados));
    ScriptedInteraction ui;
    AnaliseInconsistencias analise(m.banco.db(), ui);

    const bool encontrou = analise.ANALISAR(QStringLiteral("03"), 1);

    QStringList linhas;
    for (const char* l : caso.linhas) linhas << QString::fromUtf8(l);
    const QStringList esperado =
        linhas.isEmpty() ? kRelatorioLimpo : comAchados(QString::fromUtf8(caso.cabecalho), linhas);
    EXPECT_EQ(analise.linhas(), esperado);
    EXPECT_EQ(encontrou, !caso.linhas.empty());
    EXPECT_EQ(analise.resultado(), encontrou);
}

INSTANTIATE_TEST_SUITE_P(AnaliseInconsistencias, Verificacao, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

TEST(AnaliseInconsistencias, MunicipioSemInconsistenciasPassaLimpo) {
    Municipio m;
    ScriptedInteraction ui;
    AnaliseInconsistencias analise(m.banco.db(), ui);

    EXPECT_FALSE(analise.ANALISAR(QStringLiteral("03"), 1));
    EXPECT_EQ(analise.linhas(), kRelatorioLimpo);
    EXPECT_EQ(analise.texto(), kRelatorioLimpo.join(QLatin1Char('\n')));
    EXPECT_EQ(analise.exercicio(), QStringLiteral("2016"));
    // The distinct accounts are kept, none duplicated; the cash account is out.
    ASSERT_EQ(analise.CdsContaTemp().size(), 2u);
    EXPECT_EQ(analise.CdsContaTemp()[0].CONTANORMAL, QStringLiteral("12.345-6"));
    EXPECT_EQ(analise.CdsContaTemp()[0].CONTASICOM, QStringLiteral("123456"));
    EXPECT_EQ(analise.CdsContaTemp()[0].DUPL, QStringLiteral("N"));
    // Progress through the thirteen checks, each announced by its header.
    ASSERT_FALSE(ui.progressCalls.empty());
    EXPECT_EQ(ui.progressCalls.back(), std::make_pair(13, 13));
    EXPECT_EQ(ui.statuses.size(), 13);
    EXPECT_EQ(ui.statuses.first(), QStringLiteral("VERIFICANDO CPF/CNPJ DOS FORNECEDORES"));
    EXPECT_TRUE(ui.messages.empty());
}

TEST(AnaliseInconsistencias, OutroMesOuEntidadeSemDadosNaoTemExplicacaoDeContas) {
    Municipio m;
    ScriptedInteraction ui;
    AnaliseInconsistencias analise(m.banco.db(), ui);

    // Entity 2 has no bank account: no explanation line before the OK.
    EXPECT_FALSE(analise.ANALISAR(QStringLiteral("3"), 2));
    QStringList esperado = kRelatorioLimpo;
    esperado.removeAt(esperado.indexOf(QStringLiteral("VERIFICAÇÃO CONTAS BANCÁRIAS")) + 1);
    EXPECT_EQ(analise.linhas(), esperado);
    EXPECT_TRUE(analise.CdsContaTemp().empty());
}

TEST(AnaliseInconsistencias, TodasAsVerificacoesListamAntesDeParar) {
    Municipio m;
    Database& db = m.banco.db();
    db.executeScript(QString::fromUtf8(kCasos[0].dados));   // invalid CNPJ
    db.executeScript(QString::fromUtf8(
        "INSERT INTO DESCON (CONTA, EMPRESA, BALCO) VALUES ('9876-54', 1, '311401');"
        "INSERT INTO DESCON (CONTA, EMPRESA, BALCO) VALUES ('98 765 4', 1, '311501');"));
    ScriptedInteraction ui;
    AnaliseInconsistencias analise(db, ui);

    EXPECT_TRUE(analise.ANALISAR(QStringLiteral("03"), 1));
    const QStringList& l = analise.linhas();
    EXPECT_TRUE(l.contains(QStringLiteral("Fornecedor: 000003 - COMERCIAL BETA com o CNPJ inválido")));
    // Three accounts with the same digits: all three listed, in the order read.
    const qsizetype c = l.indexOf(QStringLiteral("Conta ZUNA: 98.765-4 --- Conta no SICOM: 987654"));
    ASSERT_GE(c, 0);
    EXPECT_EQ(l[c + 1], QStringLiteral("Conta ZUNA: 9876-54 --- Conta no SICOM: 987654"));
    EXPECT_EQ(l[c + 2], QStringLiteral("Conta ZUNA: 98 765 4 --- Conta no SICOM: 987654"));
    EXPECT_EQ(l[c + 3], QString());
    EXPECT_EQ(l.last(), QStringLiteral("*******ANÁLISE CONCLUÍDA*******"));

    // A second run on clean data starts from an empty report and result.
    db.execute(QStringLiteral("DELETE FROM DESCON WHERE BALCO IN ('311401', '311501')"));
    db.execute(QStringLiteral("DELETE FROM DESPES WHERE PKEMP = 10"));
    EXPECT_FALSE(analise.ANALISAR(QStringLiteral("03"), 1));
    EXPECT_EQ(analise.linhas(), kRelatorioLimpo);
    EXPECT_EQ(analise.CdsContaTemp().size(), 2u);
}

TEST(AnaliseInconsistencias, MesInvalidoOuExercicioAusenteNaoPassamComoLimpos) {
    {
        Municipio m;
        ScriptedInteraction ui;
        AnaliseInconsistencias analise(m.banco.db(), ui);
        EXPECT_THROW(analise.ANALISAR(QStringLiteral("13"), 1), std::invalid_argument);
        EXPECT_THROW(analise.ANALISAR(QString(), 1), std::invalid_argument);
    }
    TempDatabase vazio(QStringLiteral("analise-vazio"));
    ScriptedInteraction ui;
    AnaliseInconsistencias analise(vazio.db(), ui);
    EXPECT_THROW(analise.ANALISAR(QStringLiteral("03"), 1), std::runtime_error);
}
