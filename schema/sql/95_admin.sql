-- The administration tools' tables.

-- Vouchers whose line discount shares disagree with the voucher discount, one row per voucher and
-- verification run (runs add their rows; nothing reads or empties them).
CREATE TABLE IF NOT EXISTS Temp_Disc (
  T_SrNo INT,
  Dif DOUBLE
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
