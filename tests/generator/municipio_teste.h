#pragma once

#include <QString>
#include <QStringList>

namespace prestador::test {

// A small municipality ready for the monthly files: the client record (court
// code 9999, exercise 2016), the prefeitura (entity 1, organ 01, organ type 02)
// with its authority and accountant fully registered, the câmara (entity 2),
// and the laws of the plan and of the budget.
inline QString entidadesTeste();
inline QString leisTeste();
inline QString municipioTeste() {
    return QStringLiteral(
               "INSERT INTO CADCLI (CLNT1, MEXER, COD_MUNIC) VALUES ('PREFEITURA MUNICIPAL DE SÃO JOSÉ DO SUL', '2016', "
               "9999);") +
           entidadesTeste() + leisTeste();
}

// The two entities alone.
inline QString entidadesTeste() {
    return QStringLiteral(
        "INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC, CODAUDESP, TIPO_TCE, NOME_AUTORID, CPF_AUTORID, END_AUTORID, "
        "BAIRRO_AUTORID, CIDADE_AUTORID, UF_AUTORID, CEP_AUTORID, INIMANDATO_AUTORID, FIMMANDATO_AUTORID, NOME_CONT, "
        "CPF_CONT, CRC_CONT, UF_CRC_CONT) VALUES (1, 'PREFEITURA MUNICIPAL DE SÃO JOSÉ DO SUL', '12.345.678/0001-90', "
        "'01', '02', 'JOSÉ DA CONCEIÇÃO', '123.456.789-01', 'RUA 15 DE NOVEMBRO, 1.234', 'CENTRO', "
        "'SÃO JOSÉ DO SUL', 'MS', '79490000', '01/01/2013', '31/12/2016', 'MARIA APARECIDA FERREIRA', "
        "'987.654.321-00', 'MS-012345/O-8', 'MS');"
        "INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC, CODAUDESP, TIPO_TCE, NOME_AUTORID, CPF_AUTORID, END_AUTORID, "
        "BAIRRO_AUTORID, CIDADE_AUTORID, UF_AUTORID, CEP_AUTORID, INIMANDATO_AUTORID, FIMMANDATO_AUTORID, NOME_CONT, "
        "CPF_CONT, CRC_CONT, UF_CRC_CONT) VALUES (2, 'CÂMARA MUNICIPAL DE SÃO JOSÉ DO SUL', '98.765.432/0001-10', "
        "'02', '01', 'ANTÔNIO PEREIRA', '111.222.333-44', 'AVENIDA BRASIL, 500', 'JARDIM', 'SÃO JOSÉ DO SUL', 'MS', "
        "'79490100', '01/01/2015', '31/12/2016', 'MARIA APARECIDA FERREIRA', '987.654.321-00', 'MS-012345/O-8', "
        "'MS');");
}

// The multi-year plan 2014-2017 (law 1050), the budget guidelines (law 1120)
// and the budget of 2016 (law 1134, 25,5% of supplementary credits).
inline QString leisTeste() {
    return QStringLiteral(
        "INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, LEI, DTLEI, DTPUBL, ANOINI, ANOFIM) "
        "VALUES (1, 'PPA', 'NV', '1050', '2013-08-30', '2013-09-02', 2014, 2017);"
        "INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, LEI, DTLEI, DTPUBL) "
        "VALUES (2, 'LDO', 'NV', '1120', '2015-07-10', '2015-07-13');"
        "INSERT INTO PARAMORC (LEI, DTLEI, DTPUBLICACAO, PERCE) VALUES ('1134', '2015-12-15', '2015-12-16', 25.5);");
}

}  // namespace prestador::test
