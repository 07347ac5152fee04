-- First-run rows the outdoor counters need to register a patient and issue a token (README, "Seeded
-- first-run data"): the service types the counters name, an examination-fee service, a general and a
-- dental department each with a doctor, an area, a ward, the marketing officer "NON" the counter
-- selects, and two diseases (the counter's save takes the second one when none is chosen).

INSERT INTO b_servicetype (St_Id, St_Name, Edate, Eby, Dsable) VALUES
  (1, 'EXAMINATION FEE', '2017-07-01 00:00:00', 'Admin', 0),
  (2, 'DENTAL', '2017-07-01 00:00:00', 'Admin', 0),
  (3, 'LABORATORY', '2017-07-01 00:00:00', 'Admin', 0),
  (4, 'SENT OUT LABORATORY ', '2017-07-01 00:00:00', 'Admin', 0),
  (5, 'RADIOLOGY', '2017-07-01 00:00:00', 'Admin', 0),
  (6, 'MEDICINE', '2017-07-01 00:00:00', 'Admin', 0);

INSERT INTO b_service (S_ID, S_Name, S_charges, Edate, Eby, SrvType, SrvCat, Dsable) VALUES
  (1, 'CONSULTATION FEE', 300, '2017-07-01 00:00:00', 'Admin', 'EXAMINATION FEE', 'Outdoor', 0),
  (2, 'DENTAL OPD', 200, '2017-07-01 00:00:00', 'Admin', 'DENTAL', 'Outdoor', 0);

INSERT INTO b_depts (Dept_ID, Dept_Name, Edate, Eby, Dsable) VALUES
  (1, 'General Medicine', '2017-07-01 00:00:00', 'Admin', 0),
  (2, 'Dental Department', '2017-07-01 00:00:00', 'Admin', 0);

-- Dr_Dept is the department as its list shows it (upper case).
INSERT INTO b_doctors (Dr_Id, Dr_Name, Dr_Dept, Dr_ConsltFee, Dr_Comission, Dr_Edate, Dr_Eby, Dsable) VALUES
  (1, 'DR. GENERAL PHYSICIAN', 'GENERAL MEDICINE', 300, 0, '2017-07-01 00:00:00', 'Admin', 0),
  (2, 'DR. DENTAL SURGEON', 'DENTAL DEPARTMENT', 200, 0, '2017-07-01 00:00:00', 'Admin', 0);

INSERT INTO b_areas (Ar_ID, Ar_Name, Edate, Eby, Dsable) VALUES
  (1, 'City', '2017-07-01 00:00:00', 'Admin', 0);

INSERT INTO b_marketingofficers (MO_ID, MO_Name, Edate, Eby, Dsable) VALUES
  (1, 'NON', '2017-07-01 00:00:00', 'Admin', 0);

INSERT INTO b_disease (D_ID, D_Name, Edate, Eby, Dsable) VALUES
  (1, 'None', '2017-07-01 00:00:00', 'Admin', 0),
  (2, 'General', '2017-07-01 00:00:00', 'Admin', 0);

-- The ward the counter's department list offers (a store party of type 'Dept').
INSERT INTO str_clients (SrNo, CName, Ph, ClntType, EntryBy, STRType, Dsable) VALUES
  (1, 'OPD', '-', 'Dept', 'Admin', 'Hospital', 0);

-- The gynaecology camp's voucher: its one service type with a camp service, its one department with
-- a doctor (Dr_Dept as the list shows it).
INSERT INTO b_servicetype (St_Id, St_Name, Edate, Eby, Dsable) VALUES
  (7, 'GyneCamp', '2017-07-01 00:00:00', 'Admin', 0);
INSERT INTO b_service (S_ID, S_Name, S_charges, Edate, Eby, SrvType, SrvCat, Dsable) VALUES
  (3, 'GYNAE CAMP CONSULTATION', 100, '2017-07-01 00:00:00', 'Admin', 'GyneCamp', 'Camp', 0);
INSERT INTO b_depts (Dept_ID, Dept_Name, Edate, Eby, Dsable) VALUES
  (3, 'GYNECOLOGY', '2017-07-01 00:00:00', 'Admin', 0);
INSERT INTO b_doctors (Dr_Id, Dr_Name, Dr_Dept, Dr_ConsltFee, Dr_Comission, Dr_Edate, Dr_Eby, Dsable) VALUES
  (3, 'DR. GYNAECOLOGIST', 'GYNECOLOGY', 0, 0, '2017-07-01 00:00:00', 'Admin', 0);

-- The miscellaneous-charge voucher's service type and one service of it.
INSERT INTO b_servicetype (St_Id, St_Name, Edate, Eby, Dsable) VALUES
  (8, 'MISCELLANEOUS CHARGE', '2017-07-01 00:00:00', 'Admin', 0);
INSERT INTO b_service (S_ID, S_Name, S_charges, Edate, Eby, SrvType, SrvCat, Dsable) VALUES
  (4, 'MISCELLANEOUS CHARGE', 0, '2017-07-01 00:00:00', 'Admin', 'MISCELLANEOUS CHARGE', 'Outdoor', 0);
