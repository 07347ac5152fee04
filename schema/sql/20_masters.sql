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

-- The one-table masters. Keys are unique so that two workstations that read the same next key
-- cannot both insert it; Dsable is never written by the forms, so it must default to 0.
CREATE TABLE IF NOT EXISTS b_marketingofficers (
  MO_ID INT NOT NULL,
  MO_Name VARCHAR(100),
  MO_FName VARCHAR(100),
  MO_Adress VARCHAR(250),
  MO_Phone1 VARCHAR(50),
  MO_Cell VARCHAR(50),
  Edate DATETIME,
  Eby VARCHAR(50),
  Dsable INT NOT NULL DEFAULT 0,
  PRIMARY KEY (MO_ID),
  KEY (MO_Name)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS b_areas (
  Ar_ID INT NOT NULL,
  Ar_Name VARCHAR(100),
  Edate DATETIME,
  Eby VARCHAR(50),
  Dsable INT NOT NULL DEFAULT 0,
  PRIMARY KEY (Ar_ID),
  KEY (Ar_Name)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS b_disease (
  D_ID INT NOT NULL,
  D_Name VARCHAR(100),
  Edate DATETIME,
  Eby VARCHAR(50),
  Dsable INT NOT NULL DEFAULT 0,
  PRIMARY KEY (D_ID),
  KEY (D_Name)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS b_depts (
  Dept_ID INT NOT NULL,
  Dept_Name VARCHAR(100),
  Edate DATETIME,
  Eby VARCHAR(50),
  Dsable INT NOT NULL DEFAULT 0,
  PRIMARY KEY (Dept_ID),
  KEY (Dept_Name)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS b_specailization (
  Sp_ID INT NOT NULL,
  Sp_Name VARCHAR(100),
  Edate DATETIME,
  Eby VARCHAR(50),
  Dsable INT NOT NULL DEFAULT 0,
  PRIMARY KEY (Sp_ID),
  KEY (Sp_Name)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Doctors, named everywhere else by Dr_Name; the department is stored as its listed (upper-case) text.
CREATE TABLE IF NOT EXISTS b_doctors (
  Dr_Id INT NOT NULL,
  Dr_Name VARCHAR(100),
  Dr_Fname VARCHAR(100),
  Dr_Adress VARCHAR(250),
  Dr_Phone1 VARCHAR(50),
  Dr_Phone2 VARCHAR(50),
  Dr_Special VARCHAR(100),
  Dr_Dept VARCHAR(100),
  Dr_ConsltFee DOUBLE DEFAULT 0,
  Dr_Comission DOUBLE DEFAULT 0,
  Dr_Edate DATETIME,
  Dr_Eby VARCHAR(50),
  Dsable INT NOT NULL DEFAULT 0,
  PRIMARY KEY (Dr_Id),
  KEY (Dr_Name),
  KEY (Dr_Dept)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Corporate clients. Every other row names a corporate by Name, which is not unique; the key SrN is,
-- so two workstations that showed the same next key cannot both insert it. Dsable defaults to 0
-- because the corporate form never writes it.
CREATE TABLE IF NOT EXISTS b_corprates (
  SrN INT NOT NULL,
  Name VARCHAR(100),
  Address VARCHAR(250),
  Telephone VARCHAR(50),
  Fax VARCHAR(50),
  Authrty01 VARCHAR(50),
  AuthrtyDsg01 VARCHAR(50),
  Phone VARCHAR(50),
  OpeningBalance DOUBLE DEFAULT 0,
  ProcessBal DOUBLE DEFAULT 0,
  Eby VARCHAR(50),
  Dsable INT NOT NULL DEFAULT 0,
  PRIMARY KEY (SrN),
  KEY (Name)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Corporate rate lists: every save writes a whole list under a new Lst_Entery; a corporate's
-- highest number is its list in force. SrNo keeps the order the rows were entered in; a service
-- occurs once per list.
CREATE TABLE IF NOT EXISTS b_corporatesrates (
  SrNo INT NOT NULL AUTO_INCREMENT,
  Lst_Entery INT NOT NULL,
  Company VARCHAR(100),
  SrvLab VARCHAR(50),
  Services VARCHAR(200),
  RateFrCorp DOUBLE,
  Corp_Disc DOUBLE,
  PRIMARY KEY (SrNo),
  UNIQUE KEY (Lst_Entery, Services),
  KEY (Company, Lst_Entery)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
