#include "service/ContagemAtributos.h"

#include <gtest/gtest.h>

namespace {

TEST(ContagemAtributos, CountsTheAttributesOfTheFullestStartTag) {
    const struct {
        const char* texto;
        std::size_t maior;
    } casos[] = {
        {"", 0},
        {"<a/>", 0},
        {"<a b=\"1\" c='2'>", 2},
        {"<a b = \"1\"/>", 1},
        {"<a b=\"1\"/><c d=\"1\" e=\"2\" f=\"3\"/><g h=\"1\"/>", 3},
        // Quotes hide '=' and '>'; one kind of quote inside the other is text.
        {"<a b=\"x=y>z\" c='\"=' d=\"'\">", 3},
        // Text, end tags, comments, CDATA and processing instructions hold no attributes.
        {"<a>x=1 y=2</a z=3>", 0},
        {"<!-- a=1 b=2 --><![CDATA[ c=3 ]]><?pi d=4 e=5?><r/>", 0},
        // A '<' ends a start tag, also one whose quote is still open.
        {"<a b=\"1<c d='1' e='2'/>", 2},
        // Counted from the '<' itself, whatever came before it.
        {"<!-- <a b='1' c='2' d='3'> -->", 3},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(maiorContagemAtributos(caso.texto), caso.maior) << caso.texto;
}

} // namespace
