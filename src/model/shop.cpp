/*
 * Reads the shop's goods and its list; a refused list keeps its result and message, with the other
 * fields at their defaults.
 */
#include "model/shop.h"

namespace ember {

ShopGoods ShopGoods::from(const Value& goods) {
    ShopGoods read{goods["eid"].whole(),           goods["ceid"].key(),
                   goods["price"].whole(),         goods["rate"].integer(),
                   goods["senior"].integer() == 1, goods["num"].whole()};
    // isPiece() looks at ceid, so this must follow the filling of the fields. A ceid of 999 is an
    // item and leaves piece null; 1000 is a piece.
    if (read.isPiece()) read.piece = readEquip(goods);
    return read;
}

ShopStock ShopStock::from(const Reply& reply) {
    ShopStock stock{reply.result()};
    if (!reply.ok()) {
        stock.message = reply.message();
        return stock;
    }
    stock.reset = reply[1]["reset"].integer();
    stock.n = reply[1]["n"].whole();
    for (const Value& each : reply[2].items()) stock.goods.push_back(ShopGoods::from(each));
    if (std::string notice = reply[3].text(); !notice.empty()) stock.notice = std::move(notice);
    return stock;
}

} // namespace ember
