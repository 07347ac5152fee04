-- Outdoor registration and vouchers.

-- Outdoor voucher lines: each line names its service and type by their text.
CREATE TABLE IF NOT EXISTS voucherdetail (
  Srvice VARCHAR(200),
  SrvType VARCHAR(100),
  KEY (Srvice)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Outdoor voucher headers: the ward and the referring doctor by their names.
CREATE TABLE IF NOT EXISTS vouchermaster (
  Ward VARCHAR(100),
  T_RefDr VARCHAR(100),
  KEY (Ward)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
