#include "bench/StoreBenchData.h"

namespace bench {

void seedStoreLines(data::Connection& c, const QString& db, int lines, int items, int stores) {
    const char* const* s = kBenchStores;
    c.Execute("USE `" + db + "`");
    c.Execute("INSERT INTO loginto (VnuID, vENU, Dsable, VnuType) VALUES (1,?,0,'Store'),(2,?,0,'Store'),(3,?,0,'Store')",
              {s[0], s[1], s[2]});
    // A counting table made by doubling, for the bulk inserts below.
    c.Execute("CREATE TABLE bench_n (n INT PRIMARY KEY) ENGINE=InnoDB");
    c.Execute("INSERT INTO bench_n VALUES (0)");
    for (int have = 1; have < lines; have *= 2) c.Execute("INSERT INTO bench_n SELECT n + ? FROM bench_n", {have});
    c.Execute("INSERT INTO str_subitems (srno, ItmCod, ItmDES, StRType, PrcStk, opStk, OpRate) SELECT n, CONCAT('IT-', n), "
              "CONCAT('Item ', n), ELT(n % ? + 1, ?, ?, ?), 0, n % 7, 5 FROM bench_n WHERE n < ?",
              {stores, s[0], s[1], s[2], items});
    c.Execute("INSERT INTO STR_Transcations (TMN, TSR, Ttype, Strtyp, TDT) SELECT n, n, ELT(n % 4 + 1, 'GRN', 'SIN', "
              "'SRN', 'GRN'), ELT(n % ? + 1, ?, ?, ?), '2017-07-01' + INTERVAL (n % 365) DAY FROM bench_n WHERE n < ?",
              {stores, s[0], s[1], s[2], (lines + 49) / 50});
    // A line's item lies in its header's store.
    c.Execute("INSERT INTO str_transcations_detail (MnTrans, SrNo, Code, sUBitmSrNo, itemDesc, AcpQty, Amnt, IOT) "
              "SELECT n DIV 50, n % 50, CONCAT('IT-', k), k, 'x', 1 + n % 5, (1 + n % 5) * (8 + n % 3), "
              "ELT(n % 3 + 1, 'I', 'O', 'N') FROM (SELECT n, ((n * 7) % (? DIV ?)) * ? + (n DIV 50) % ? AS k "
              "FROM bench_n WHERE n < ?) AS L",
              {items, stores, stores, stores, lines});
    c.Execute("DROP TABLE bench_n");
}

}  // namespace bench
