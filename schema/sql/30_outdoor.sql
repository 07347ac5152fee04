-- Outdoor registration and vouchers.

-- Outdoor voucher lines: each line names its service and type by their text.
CREATE TABLE IF NOT EXISTS voucherdetail (
  Srvice VARCHAR(200),
  SrvType VARCHAR(100),
  KEY (Srvice)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
