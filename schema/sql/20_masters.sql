-- Master definitions. Other tables name a service or a type by its text, so names are not keys.

-- Services. S_ID is unique so that two workstations taking the same next key cannot both insert it;
-- Dsable defaults to 0 because the service form's insert leaves it to the default.
CREATE TABLE IF NOT EXISTS b_service (
  S_ID INT NOT NULL,
  S_Name VARCHAR(200),
  S_charges DOUBLE,
  Edate DATETIME,
  Eby VARCHAR(50),
  SrvType VARCHAR(100),
  SrvCat VARCHAR(50),
  SrvGroup VARCHAR(200),
  Dsable INT DEFAULT 0,
  TestGroup VARCHAR(100),
  Report VARCHAR(150),
  Category VARCHAR(150),
  SampleReq VARCHAR(150),
  CarryOut VARCHAR(150),
  SubGroup VARCHAR(100),
  StockItem VARCHAR(200),
  StockItemID DOUBLE(10,2),
  MicroTest INT DEFAULT 0,
  PCRTest INT(1) DEFAULT 0,
  AccountID DOUBLE(10,2),
  MainID VARCHAR(4),
  CntID VARCHAR(4),
  SubID VARCHAR(4),
  MainDescr VARCHAR(100),
  CntDescr VARCHAR(100),
  SubDescr VARCHAR(100),
  BlingUnit VARCHAR(50),
  Mrgng DOUBLE,
  Discount DOUBLE,
  DiscountRate DOUBLE,
  PRIMARY KEY (S_ID),
  KEY (S_Name),
  KEY (SrvType)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Service types, with the account their income is posted to.
CREATE TABLE IF NOT EXISTS b_servicetype (
  St_Id INT NOT NULL,
  St_Name VARCHAR(100),
  Edate DATETIME,
  Eby VARCHAR(50),
  Dsable INT DEFAULT 0,
  AccountID DOUBLE(10,2),
  MainID VARCHAR(4),
  CntID VARCHAR(4),
  SubID VARCHAR(4),
  MainDescr VARCHAR(100),
  CntDescr VARCHAR(100),
  SubDescr VARCHAR(100),
  PRIMARY KEY (St_Id),
  KEY (St_Name)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
